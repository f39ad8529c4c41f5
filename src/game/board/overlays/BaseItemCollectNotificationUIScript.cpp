/*
 * Switches the parts of a collect notice on and off and sets their texts. SetIcon chooses between
 * the gold icon, the elixir icon and the first text line, and the background width follows that
 * line. The "full" line and the second and third lines are independent of this choice and show
 * whenever their text is not empty.
 */
#include "game/board/overlays/BaseItemCollectNotificationUIScript.h"

#include "core/reflection/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

DESCRIBE(BaseItemCollectNotificationUIScript)
    .Field("Container", &BaseItemCollectNotificationUIScript::Container)
    .Field("GoldIcon", &BaseItemCollectNotificationUIScript::GoldIcon)
    .Field("ElixirIcon", &BaseItemCollectNotificationUIScript::ElixirIcon)
    .Field("FullText", &BaseItemCollectNotificationUIScript::FullText)
    .Field("AttackReadyText", &BaseItemCollectNotificationUIScript::AttackReadyText)
    .Field("AttackReadyText2", &BaseItemCollectNotificationUIScript::AttackReadyText2)
    .Field("AttackReadyText3", &BaseItemCollectNotificationUIScript::AttackReadyText3)
    .Field("BackgroundRenderer", &BaseItemCollectNotificationUIScript::BackgroundRenderer, FieldFlags::Required)
    .Method("SetIcon", &BaseItemCollectNotificationUIScript::SetIcon)
    .Method("SetAttackReadyActive", &BaseItemCollectNotificationUIScript::SetAttackReadyActive)
    .Method("SetAttackText", &BaseItemCollectNotificationUIScript::SetAttackText)
    .Method("SetFullText", &BaseItemCollectNotificationUIScript::SetFullText)
    .Method("SetAttackText2", &BaseItemCollectNotificationUIScript::SetAttackText2)
    .Method("SetAttackText3", &BaseItemCollectNotificationUIScript::SetAttackText3)
    .Method("UpdateBG", &BaseItemCollectNotificationUIScript::UpdateBG);

namespace {

constexpr Vector2 WideBackground{1.75f, 0.9f};
constexpr Vector2 NarrowBackground{0.85f, 0.9f};

// Sets visibility and text together, so that an empty string hides the line. The object has to
// carry a WorldText even when it is being hidden.
void ShowLine(SceneObject& line, const std::string& text) {
    line.SetActive(!text.empty());
    line.RequireComponent<WorldText>().text = text;
}

} // namespace

// Remembers the colour before later changes to the renderer, so that UpdateBG has something to
// restore.
void BaseItemCollectNotificationUIScript::OnCreated() {
    baseColor = BackgroundRenderer->color;
}

// At most one of the three parts shows: "gold" turns on its icon, hides the other two and narrows
// the background to 0.85, while "attackText" hides both icons and widens it to 1.75. An unknown
// type hides all three.
void BaseItemCollectNotificationUIScript::SetIcon(const std::string& type) {
    GoldIcon->SetActive(type == "gold");
    ElixirIcon->SetActive(type == "elixir");
    SetAttackReadyActive(type == "attackText");
}

void BaseItemCollectNotificationUIScript::SetAttackReadyActive(bool shouldSetActive) {
    AttackReadyText->SetActive(shouldSetActive);
    BackgroundRenderer->size = shouldSetActive ? WideBackground : NarrowBackground;
}

// Unlike the other text setters this leaves visibility alone, because SetAttackReadyActive
// controls it along with the background width.
void BaseItemCollectNotificationUIScript::SetAttackText(const std::string& text) {
    AttackReadyText->RequireComponent<WorldText>().text = text;
}

void BaseItemCollectNotificationUIScript::SetFullText(const std::string& text) {
    ShowLine(*FullText, text);
}

void BaseItemCollectNotificationUIScript::SetAttackText2(const std::string& text) {
    ShowLine(*AttackReadyText2, text);
}

void BaseItemCollectNotificationUIScript::SetAttackText3(const std::string& text) {
    ShowLine(*AttackReadyText3, text);
}

void BaseItemCollectNotificationUIScript::UpdateBG() {
    BackgroundRenderer->color = baseColor;
}
