/*
 * Gives a speaker a name and a sprite for each pose state.
 */
#pragma once

#include "Engine/Prelude.h"

class Sprite;

// A new state must also be added to the description below and to the switch in Pose.
enum class E_CharacterPoseState { Angry, Explain, Sad, Thinking, Special, Simple };
BOOST_DESCRIBE_ENUM(E_CharacterPoseState, Angry, Explain, Sad, Thinking, Special, Simple)

// A speaker.
class Dialogue_CharacterData_So : public Asset {
public:
    std::string Name;
    Ref<Sprite> Pose_Simple, Pose_Thinking, Pose_Angry, Pose_Explaining, Pose_Sad, Pose_Special;

    Ref<Sprite> Pose(E_CharacterPoseState state) const;
};
