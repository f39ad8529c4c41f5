#pragma once

#include "game/board/level/MergeBonusItem.h"

struct MergeBonusManagerData {
    std::vector<std::shared_ptr<MergeBonusItemData>> mergeBonusItemDatas;
};

/// Makes, saves and removes a level's merge bonus offers.
class MergeBonusManager : public PersistedComponent<MergeBonusManagerData> {
public:
    void SpawnMergeBonusItem(const BaseItemScript& sourceItem);
    void AddMergeBonusItem(const std::shared_ptr<MergeBonusItemData>& record);
    void RemoveMergeBonusItem(MergeBonusItem& offer);
    const std::vector<Ref<MergeBonusItem>>& Offers() const { return _mergeBonusItems; }

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;

    /// What a merge bonus offer looks like on the board; one copy is made for each offer.
    Ref<MergeBonusItem> mergeBonusItemTemplate;

private:
    std::vector<Ref<MergeBonusItem>> _mergeBonusItems;
};
