#pragma once

#include "../Village/VillageTest.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"

// Drives the village's makers directly, and writes down what they announce.
class ProductionTest : public VillageTest, public Tracked {
protected:
    void Open() {
        VillageTest::Open();
        Hear("started", Shared<EventSo_RsourcemakerProducingStarted>()->OnStarted);
        Hear("finished", Shared<EventSo_RsourcemakerProducingFinished>()->OnFinished);
        Hear("collected", Shared<EventSo_RsourcemakerProducingCollected>()->OnCollected);
    }

    template <class T = ResourceMaker>
    static Ref<T> Maker(const std::string& base) {
        return Base(base)->GetComponent<T>();
    }
    static Ref<ResourcesToProduce> Recipe(const std::string& good) {
        return Assets().Find<ResourcesToProduce>("Recipe_" + good);
    }

    // Gives the player what the recipe needs and is not there. In a garage it sends off the slot's car for nothing.
    static void Start(const std::string& base, std::size_t slotIndex, const std::string& good) {
        for (const auto& [kind, price] : Recipe(good)->RequirementResourcesToProduce)
            Own(kind->name, std::max(Owned(kind->name), price));
        SlotConfig& slot = *Maker(base)->Slots().at(slotIndex);
        const auto garage = Maker<Base_ResourceMaker_Garage>(base);
        if (!garage) {
            Maker(base)->StartProduceResource(Recipe(good), slot);
            return;
        }
        slot.SetEnumSo(Recipe(good)->EnumSo_ResourceType);
        for (Car& car : garage->cars)
            garage->StartProduceResource(car);
    }

    // A letter for each slot: free, assigned, producing or ready, as ".apR".
    static std::string States(const std::string& base) {
        std::string states;
        for (const Ref<SlotConfig>& slot : Maker(base)->Slots())
            states += slot->IsReady() ? 'R' : slot->CurrentProducingResource ? 'p' : slot->IsFree() ? '.' : 'a';
        return states;
    }

    // Since it was last asked.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    static std::string Line(std::string_view what, std::string_view good, std::string_view slotKey, DateTime finish) {
        return fmt::format("{} {} {} {}", what, good, slotKey, finish.ticks);
    }

private:
    void Hear(const std::string& what, Event<ResourceMakerProducingEventData>& channel) {
        channel.Add(this, [this, what](const ResourceMakerProducingEventData& data) {
            heard.push_back(Line(what, data.ResourceType->name, data.SlotKey, data.FinishTimeUtc));
        });
    }

    std::vector<std::string> heard;
};
