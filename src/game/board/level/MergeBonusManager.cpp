/*
 * Keeps a level's live offers and their saved records in step: AddMergeBonusItem adds to both
 * lists and RemoveMergeBonusItem takes from both. New and loaded offers alike go through
 * AddMergeBonusItem, and a change that an offer announces is passed on as a change of the
 * manager's own state.
 */
#include "game/board/level/MergeBonusManager.h"

#include "core/reflection/Describe.h"
#include "game/board/items/ItemFactory.h"

DESCRIBE_SAVED(MergeBonusManagerData).Field("mergeBonusItemDatas", &MergeBonusManagerData::mergeBonusItemDatas);

DESCRIBE(MergeBonusManager)
    .Field("mergeBonusItemTemplate", &MergeBonusManager::mergeBonusItemTemplate, FieldFlags::Required);

void MergeBonusManager::SpawnMergeBonusItem(const BaseItemScript& sourceItem) {
    AddMergeBonusItem(MergeBonusItemData::Create(sourceItem));
}

void MergeBonusManager::AddMergeBonusItem(const std::shared_ptr<MergeBonusItemData>& record) {
    MergeBonusItem& offer = *Instantiate(mergeBonusItemTemplate, Owner());
    offer.LoadState(record);
    offer.StateChanged.Subscribe(this, &MergeBonusManager::NotifyStateChanged);
    _mergeBonusItems.emplace_back(offer);
    // This is the offer's own shared record, so its later edits show in the saved list and removal
    // can find it by pointer.
    InternalState().mergeBonusItemDatas.push_back(offer.MergeBonusItemData());
    NotifyStateChanged();
}

void MergeBonusManager::RemoveMergeBonusItem(MergeBonusItem& offer) {
    std::erase(InternalState().mergeBonusItemDatas, offer.MergeBonusItemData());
    std::erase(_mergeBonusItems, &offer);
    offer.StateChanged.Unsubscribe(this);
    Destroy(offer.Owner());
    NotifyStateChanged();
}

void MergeBonusManager::LoadState(const Value& loadedState) {
    PersistedComponent::LoadState(loadedState);
    for (const Ref<MergeBonusItem>& offer : std::exchange(_mergeBonusItems, {}))
        Destroy(offer->Owner());

    // The list is emptied first because AddMergeBonusItem appends to it. Of three valid records,
    // one of them claimed, two come back.
    for (const auto& record : std::exchange(InternalState().mergeBonusItemDatas, {})) {
        if (record && !record->didClaim && ItemFactory::GetItemPrefab(record->prefabId))
            AddMergeBonusItem(record);
    }
}
