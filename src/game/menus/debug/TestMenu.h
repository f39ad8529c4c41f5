#pragma once

#include "core/maths/Geometry.h"
#include "game/menus/DefaultMenu.h"

class Gui;
class RectTransform;

/// One entry of a test menu: a button if it has an action, otherwise a label.
class TestMenuObject {
public:
    explicit TestMenuObject(const std::string& name, Action action = {})
        : TestMenuObject([name] { return name; }, std::move(action)) {}
    explicit TestMenuObject(std::function<std::string()> name, Action action = {})
        : _nameAction(std::move(name)), _testAction(std::move(action)) {}

    std::string Name() const { return _nameAction(); }
    bool IsExecutableTest() const { return static_cast<bool>(_testAction); }
    void ExecuteTest() const;

private:
    std::function<std::string()> _nameAction;
    Action _testAction;
};

namespace TestMenuObjectsFactory {

std::vector<std::shared_ptr<TestMenuObject>> MainTestMenuObjects();
std::vector<std::shared_ptr<TestMenuObject>> CrashReportTestMenuObjects();

} // namespace TestMenuObjectsFactory

/// Facts about the build and buttons for testers, in columns. Production builds draw nothing.
class TestMenu : public DefaultMenu {
public:
    /// Shows the build's facts and the testers' buttons.
    void ShowMainList() { TestMenuObjects = TestMenuObjectsFactory::MainTestMenuObjects(); }
    /// Shows the buttons that try out crash reporting.
    void ShowCrashReportList() { TestMenuObjects = TestMenuObjectsFactory::CrashReportTestMenuObjects(); }

    Ref<RectTransform> TestMenuArea;
    std::vector<std::shared_ptr<TestMenuObject>> TestMenuObjects;

private:
    void OnStart() override;

    void ResizeToSafeArea();
    float AutoSizedColumnWidth(const Rect& area) const;
    void Draw(Gui& gui);
};
