/*
 * Runs a debug menu made of scene objects: a tree of on/off nodes, the buttons that stand for them
 * and the grid that holds the buttons. A node gathers its child nodes when it is created, and
 * SetActive then makes its calls, switches its object and passes switching off down the tree.
 * Buttons read the state of their node at each update, so a node needs no knowledge of its button.
 */
#include "game/menus/debug/DebugMenuTree.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/menus/debug/DebugLists.h"

DESCRIBE(DebugMenuItem)
    .Field("isInstant", &DebugMenuItem::isInstant)
    .Field("gameObjectToActivate", &DebugMenuItem::gameObjectToActivate)
    .Field("Activated", &DebugMenuItem::Activated)
    .Field("Deactivated", &DebugMenuItem::Deactivated)
    .Method("ToggleActive", &DebugMenuItem::ToggleActive);

DESCRIBE(LevelsDebugMenuItem);

DESCRIBE(ManualLoadDebugMenuItem);

DESCRIBE(DebugMenuButton)
    .Field("button", &DebugMenuButton::button)
    .Field("debugItem", &DebugMenuButton::debugItem)
    .Field("foldoutImage", &DebugMenuButton::foldoutImage)
    .Field("background", &DebugMenuButton::background)
    .Field("text", &DebugMenuButton::text)
    .Method("Populate", &DebugMenuButton::Populate);

DESCRIBE(DebugMenuContainer)
    .Field("menuItemContainer", &DebugMenuContainer::menuItemContainer, FieldFlags::Required)
    .Method("AddButtons", &DebugMenuContainer::AddButtons)
    .Method("Cleanup", &DebugMenuContainer::Cleanup);

namespace {

const Color ActiveColor{1, 0.9216f, 0.0157f, 1};

void AddPushButtons(SceneObject& parent, const std::vector<DebugMenuData>& entries) {
    for (const DebugMenuData& entry : entries) {
        // The object is named after the caption because Populate takes a button's label from the
        // name of the node's object.
        DebugMenuItem& node = SceneObject::Create(entry.ButtonText, &parent).AddComponent<DebugMenuItem>();
        node.isInstant = true;
        node.Activated.Subscribe(&node, entry.ButtonAction);
    }
}

} // namespace

void DebugMenuItem::OnCreated() {
    // Only direct children are looked at, and only once, so nodes added later or placed under an
    // object without a node are not part of the tree.
    for (SceneObject* child : Owner().ChildrenView()) {
        if (DebugMenuItem* node = child->GetComponent<DebugMenuItem>())
            _children.emplace_back(node);
    }
}

void DebugMenuItem::SetActive(bool active) {
    // The new state is stored before any call is made, and a repeated call with the same state
    // ends here, so the calls run only on a real change.
    if (std::exchange(_active, active) == active)
        return;
    (active ? Activated : Deactivated).Invoke();
    if (gameObjectToActivate)
        gameObjectToActivate->SetActive(_active);
    if (!active) {
        for (const Ref<DebugMenuItem>& child : _children)
            child->SetActive(false);
    } else if (isInstant) {
        // Takes the full path for switching off, so Deactivated is invoked for a push button as
        // well, right after Activated.
        SetActive(false);
    }
}

void LevelsDebugMenuItem::OnCreated() {
    AddPushButtons(Owner(), DebugLists::Levels());
    // Has to come last: the base class gathers the children, and the push buttons must exist by
    // then to be among them.
    DebugMenuItem::OnCreated();
}

void ManualLoadDebugMenuItem::OnCreated() {
    AddPushButtons(Owner(), DebugLists::Saves());
    // As with the levels, the base class can only gather the save buttons once they have been
    // added.
    DebugMenuItem::OnCreated();
}

void DebugMenuButton::Populate(DebugMenuItem* item) {
    debugItem = item;
    const std::string& name = debugItem->Owner().Name();
    Owner().SetName("Button_" + name);
    text->SetText(name);
    foldoutImage->Owner().SetActive(!debugItem->Children().empty());
}

// The object itself stays active so that it still fills its cell in the grid. Since it is a copy
// of a real button, its node is cleared too, which makes OnUpdate leave it alone.
void DebugMenuButton::MakeFiller() {
    Owner().SetName("_FillerButton");
    button->SetEnabled(false);
    debugItem = nullptr;
    for (SceneObject* child : Owner().Children())
        child->SetActive(false);
}

void DebugMenuButton::OnUpdate() {
    if (debugItem)
        text->color = foldoutImage->color = debugItem->Active() ? ActiveColor : Color::White;
}

void DebugMenuContainer::OnCreated() {
    _fixedRowCount = menuItemContainer->RequireComponent<GridLayout>().rows;
    if (_fixedRowCount <= 0)
        Log::Error("Debug menu container is not set to fixed row count, visuals may be buggy.");
}

void DebugMenuContainer::AddButtons(const std::vector<Ref<DebugMenuButton>>& buttons) {
    for (const Ref<DebugMenuButton>& button : buttons) {
        button->Owner().SetParent(menuItemContainer);
        button->Owner().SetLocalScale(Vector3(1));
    }
    // Pads up to a multiple of the row count: 10 buttons with 4 rows get 2 fillers, as 12 % 4 is
    // 0. An empty list gets none, so front() is not reached, and a row count of 0 ends the loop
    // before the division.
    for (int count = static_cast<int>(buttons.size()); _fixedRowCount > 0 && count % _fixedRowCount != 0; ++count)
        Instantiate(buttons.front(), menuItemContainer)->MakeFiller();
}

// Fillers sit in the same container as the real buttons, so they go too.
void DebugMenuContainer::Cleanup() {
    for (SceneObject* child : menuItemContainer->Children())
        Destroy(child);
}
