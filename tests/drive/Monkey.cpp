#include "drive/Monkey.h"

#include "core/text/Format.h"
#include "drive/Player.h"
#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UiProbe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"

#include <random>

namespace {

class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

    void Act() {
        struct Choice {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Choice Choices[] = {
            {280, &Monkey::TapControl},  {200, &Monkey::TapItem}, {200, &Monkey::DragItem}, {60, &Monkey::TapAnywhere},
            {60, &Monkey::DragAnywhere}, {20, &Monkey::Zoom},     {80, &Monkey::Back},      {70, &Monkey::Wait},
            {20, &Monkey::SkipTime},     {8, &Monkey::Pause},     {2, &Monkey::Restart},
        };
        constexpr int TotalWeight = 1000;

        if (!_player.game.IsRunning())
            _player.Start();
        int pick = Below(TotalWeight);
        for (const Choice& choice : Choices) {
            if ((pick -= choice.weight) < 0)
                return (this->*choice.act)();
        }
    }

private:
    int Below(std::size_t bound) { return static_cast<int>(_random() % bound); }
    Vector2 AnyPoint() { return {Below(Screen::Width()), Below(Screen::Height())}; }

    static std::vector<BaseItemScript*> Items() {
        return Player::IsOnBoard() && Camera::Main() ? GameLevel::Current()->World()->GetAllItems()
                                                     : std::vector<BaseItemScript*>();
    }
    static Vector2 PointOf(const BaseItemScript& item) {
        const Vector2 point = Camera::Main()->WorldToScreenPoint(item.GetPosition());
        return glm::clamp(point, Vector2(0), Screen::Size());
    }

    void TapControl() {
        const std::vector<Vector2> points = UiProbe::TappablePoints();
        _player.TapAt(points.empty() ? AnyPoint() : points[Below(points.size())]);
    }

    void TapItem() {
        const std::vector<BaseItemScript*> items = Items();
        _player.TapAt(items.empty() ? AnyPoint() : PointOf(*items[Below(items.size())]));
    }

    // Mostly onto a twin, or merges would be rare.
    void DragItem() {
        std::vector<BaseItemScript*> items = Items();
        if (items.empty())
            return DragAnywhere();
        const BaseItemScript& dragged = *items[Below(items.size())];
        if (Below(4) != 0)
            std::erase_if(items, [&](const BaseItemScript* item) { return item->uniqueId != dragged.uniqueId; });
        _player.Drag(PointOf(dragged), PointOf(*items[Below(items.size())]));
    }

    void TapAnywhere() { _player.TapAt(AnyPoint()); }

    void DragAnywhere() {
        const Vector2 from = AnyPoint();
        _player.Drag(from, AnyPoint());
    }

    void Zoom() { _player.Send(WheelEvent{{0, Below(5) - 2}}); }
    void Back() { _player.Send(KeyEvent{Key::Back}); }
    void Wait() { _player.RunFrames(Below(2 * Player::FramesPerSecond)); }

    void SkipTime() {
        static constexpr int Seconds[] = {5, 30, 30, 300, 300, 3600, 30 * 3600};
        _player.SkipSeconds(Seconds[Below(std::size(Seconds))]);
    }

    void Pause() {
        _player.Pause();
        SkipTime();
        _player.Resume();
    }

    void Restart() { Below(2) == 0 ? _player.Restart() : _player.Start(); }

    Player& _player;
    std::mt19937_64 _random;
};

void CheckBoard() {
    if (!Player::IsOnBoard())
        return;
    OrderedMap<Vector2Int, const BaseItemScript*> owners;
    for (const BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
        for (int i = 0; !item->IsBeingDragged() && i < item->gridSize.x * item->gridSize.y; ++i) {
            const Vector2Int cell = item->GetGridPoint() + Vector2Int(i % item->gridSize.x, i / item->gridSize.x);
            if (!owners.TryAdd(cell, item))
                throw DriveError(Format("{0} and {1} both stand on {2}", owners.At(cell), item, cell));
        }
    }
}

} // namespace

void RunMonkey(Player& player, int actions, std::uint64_t seed, FunctionRef<void()> check) {
    Monkey monkey(player, seed);
    for (int action = 1; action <= actions; ++action) {
        try {
            monkey.Act();
            CheckBoard();
            check();
        } catch (const DriveError& error) {
            throw DriveError(Format("after {0} random actions: {1}", action, error.what()));
        }
    }
}
