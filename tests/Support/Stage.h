#pragma once

#include <gtest/gtest.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Clock.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Platform/AssetFolder.h"

// A run of the bare engine, with no content but what the test writes.
class Stage : public testing::Test {
protected:
    using Kind = ContentFiles::Kind;

    void Add(Kind kind, const std::string& yaml) { content.AddText(kind, "test.yaml", yaml); }

    // Makes a live copy of a template that is written on the spot.
    Ref<GameObject> Spawn(const std::string& yaml) {
        Add(Kind::Template, yaml);
        const auto start = yaml.find_first_not_of('\n');
        return Instantiate(Assets().FindTemplate(yaml.substr(start, yaml.find(':') - start)));
    }

    void Frames(int count = 1) {
        while (count-- > 0) {
            clock.AdvanceOneFrame();
            runtime->Frame();
        }
    }

    void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    ContentFiles content{AssetFolder()};
    VirtualClock clock;
    std::optional<Runtime> runtime{std::in_place, content, clock, 1};
};
