#pragma once

#include "DataAssets/BaseBuilding/Dialogue/Dialogue_CharacterData_So.h"

class TutorialCondition_BaseClass;

enum class E_CharacterSide { Right, Left };
BOOST_DESCRIBE_ENUM(E_CharacterSide, Right, Left)

// One page of a dialogue.
struct Dialogue {
    E_CharacterPoseState BodyState = E_CharacterPoseState::Simple;
    E_CharacterSide CharacterSide = E_CharacterSide::Right;
    // A decoration that stands beside the speaker for this page, or none.
    Ref<GameObject> PrefabDetail;
    Ref<Dialogue_CharacterData_So> dialogue_CharacterData;
    std::string DialogueText;
    // Runs when the page is shown.
    Callbacks VantorEvent_Enforce;
    // What the player must have done before the page turns, or none.
    Ref<TutorialCondition_BaseClass> ExitCondition;
    // What the code that acts on this page calls it, so that pages can be added and removed around it; most have none.
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(Dialogue, (),
                      (BodyState, CharacterSide, PrefabDetail, dialogue_CharacterData, DialogueText,
                       VantorEvent_Enforce, ExitCondition, Name))
