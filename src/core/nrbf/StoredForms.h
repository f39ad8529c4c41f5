#pragma once

#include "core/nrbf/Graph.h"

#include <unordered_map>

class TypeInfo;

namespace Nrbf {

/// The classes of the format that stand for one of our types. A part that does not apply is null.
struct StoredForm {
    const ClassLayout* layout = nullptr;
    /// An empty set or dictionary leaves out its last member.
    const ClassLayout* emptyLayout = nullptr;
    /// The declared type of the elements of a collection's array.
    const SlotType* element = nullptr;
    /// A dictionary's key-value pair.
    const ClassLayout* entry = nullptr;
    const Node* comparer = nullptr;
};

/// Works out each type's form once, and keeps it in a graph.
class StoredForms {
public:
    explicit StoredForms(Graph& graph) : _graph(graph) {}

    const StoredForm& Of(const TypeInfo& type);

private:
    struct Name {
        std::string text;
        std::string_view library;
    };

    static Name NameOf(const TypeInfo& type);
    static Name Generic(std::string_view name, std::initializer_list<const TypeInfo*> arguments,
                        std::string_view library = {});
    SlotType ClassSlot(const Name& name);
    SlotType ArraySlot(const SlotType& element);
    SlotType ElementSlot(const TypeInfo& type);
    SlotType MemberSlot(const TypeInfo& type);
    const ClassLayout* Layout(const Name& name, std::vector<MemberLayout> members);
    const ClassLayout* PairLayout(const TypeInfo& pairOrMap);
    StoredForm RecordForm(const TypeInfo& type);
    StoredForm SequenceForm(const TypeInfo& type);
    StoredForm HashedForm(const TypeInfo& type);
    StoredForm MakeForm(const TypeInfo& type);

    Graph& _graph;
    std::unordered_map<const TypeInfo*, StoredForm> _forms;
};

} // namespace Nrbf
