#pragma once

#include <gtest/gtest.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Prelude.h"
#include "Engine/Services/Preferences.h"
#include "Support/LogLines.h"
#include "playtest/Playtest.h"

// The game's assets, running in a scene that has nothing but a camera.
struct CoreTest : testing::Test {
    CoreTest() {
        play.firstScene = "Bare";
        play.Game();
    }

    // On an object of its own, created only after its fields have been set.
    template <class T>
    static Ref<T> Make(const std::function<void(T&)>& configure = [](T&) {}) {
        const Ref<GameObject> object = Scene::Root().AddChild("Made");
        object->SetActive(false);
        const Ref<T> component = object->AddComponent<T>();
        configure(*component);
        object->SetActive(true);
        return component;
    }

    static Ref<GameObject> MakePanel(bool active) {
        const Ref<GameObject> panel = Scene::Root().AddChild("Panel");
        panel->SetActive(active);
        return panel;
    }

    LogLines log;
    Playtest play;
};

inline bool Mentions(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
