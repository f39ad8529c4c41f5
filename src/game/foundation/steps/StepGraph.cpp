/*
 * Builds the graph of which step waits for which, and checks a list of steps for faults before it
 * is run. `CreateDependencyDict` turns type dependencies and assigned dependencies into edges, and
 * `Validate` takes that graph with the same list of steps. The cycle check reads the graph, while
 * the two checks for missing steps go back to the list, because a type that matches nothing leaves
 * no edge behind.
 */
#include "game/foundation/steps/StepGraph.h"

#include "core/Exception.h"
#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/reflection/TypeInfo.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <unordered_set>

namespace StepGraph {
namespace {

// Works on its own copy of the list, so the erasing does not touch the caller's steps; the order
// is kept.
Steps StepsOfType(Steps steps, const TypeInfo& type) {
    std::erase_if(steps, [&](const ExecutionStep* step) { return !step->GetType().Is(type); });
    return steps;
}

/// When it finds a cycle, `path` is left holding the way to it and round it.
bool FindCycle(const DependencyDict& graph, ExecutionStep* step, std::unordered_set<ExecutionStep*>& visited,
               Steps& path) {
    // A visited step has been followed to its end without a cycle, so reaching it again by another
    // way is harmless. With A waiting for B and C, and both waiting for D, D is walked once.
    if (visited.contains(step))
        return false;
    // Meeting a step that is still on the path closes a cycle. If A waits for B, B for C and C for
    // B, the path is left as A, B, C.
    if (Contains(path, step))
        return true;

    path.push_back(step);
    for (ExecutionStep* dependency : graph.GetOr(step)) {
        if (FindCycle(graph, dependency, visited, path))
            return true;
    }
    // Reached only when no cycle was found below this step, so `path` is empty again after each
    // start that finds nothing.
    path.pop_back();
    visited.insert(step);
    return false;
}

template <class T>
std::string Listed(const std::vector<T*>& offenders) {
    std::vector<std::string> names;
    for (const T* offender : offenders)
        names.push_back(offender->ToString());
    return Strings::Join(names, ", ");
}

} // namespace

DependencyDict CreateDependencyDict(const Steps& executionSteps, bool reverseDependency) {
    DependencyDict graph;
    const auto addEdge = [&](ExecutionStep* dependency, ExecutionStep* dependent) {
        // Swapping the ends turns the whole order round: if B depends on A, the graph normally has
        // B waiting for A, and reversed it has A waiting for B.
        if (reverseDependency)
            std::swap(dependency, dependent);
        graph[dependent].push_back(dependency);
    };

    for (ExecutionStep* step : executionSteps) {
        for (const TypeInfo* type : step->ExecutionStepTypeDependencies()) {
            // One type gives an edge for each step that matches it. A step that is itself of the
            // type gets an edge to itself, which counts as a cycle.
            for (ExecutionStep* dependency : StepsOfType(executionSteps, *type))
                addEdge(dependency, step);
        }
        for (ExecutionStep* dependency : step->AssignedDependencies) {
            // A null entry is logged and left out, so the graph holds no null steps.
            if (dependency)
                addEdge(dependency, step);
            else
                Log::Error("Null step dependency in {0} AssignedDependencies list.", *step);
        }
    }
    return graph;
}

bool HasCircularDependency(const DependencyDict& dependencyDict, Steps& circularDependencySteps) {
    circularDependencySteps.clear();
    std::unordered_set<ExecutionStep*> visited;
    // Tries each step that has an entry, since the graph may be in several separate pieces.
    // Sharing `visited` between the starts keeps a finished piece from being walked again.
    return std::ranges::any_of(dependencyDict.Keys(), [&](ExecutionStep* step) {
        return FindCycle(dependencyDict, step, visited, circularDependencySteps);
    });
}

bool HasMissingSteps(const Steps& executionSteps, Steps& missingExecutionSteps) {
    missingExecutionSteps.clear();
    for (const ExecutionStep* step : executionSteps) {
        for (ExecutionStep* dependency : step->AssignedDependencies) {
            // A step that several others depend on is listed once for each of them, unlike the
            // types in `HasMissingStepTypes`. Nulls are passed over, having been logged when the
            // graph was built.
            if (dependency && !Contains(executionSteps, dependency))
                missingExecutionSteps.push_back(dependency);
        }
    }
    return !missingExecutionSteps.empty();
}

bool HasMissingStepTypes(const Steps& executionSteps, std::vector<const TypeInfo*>& missingStepTypes) {
    missingStepTypes.clear();
    for (const ExecutionStep* step : executionSteps) {
        for (const TypeInfo* type : step->ExecutionStepTypeDependencies()) {
            if (StepsOfType(executionSteps, *type).empty() && !Contains(missingStepTypes, type))
                missingStepTypes.push_back(type);
        }
    }
    return !missingStepTypes.empty();
}

void Validate(const Steps& executionSteps, const DependencyDict& dependencyDict) {
    if (Steps cycle; HasCircularDependency(dependencyDict, cycle))
        throw Exception("Circular dependency between steps: " + Listed(cycle) + ".");
    if (Steps missing; HasMissingSteps(executionSteps, missing))
        throw Exception("Dependency step(s) " + Listed(missing) + " aren't listed in execution queue steps list.");
    if (std::vector<const TypeInfo*> missing; HasMissingStepTypes(executionSteps, missing))
        throw Exception("Queue steps doesn't included type dependencies: " + Listed(missing));
}

} // namespace StepGraph
