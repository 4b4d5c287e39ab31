/*
 * Describes a speaker's fields and finds the sprite for a pose state.
 */
#include "DataAssets/BaseBuilding/Dialogue/Dialogue_CharacterData_So.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"

DESCRIBE(Dialogue_CharacterData_So, Asset) {
    FIELDS(Name, Pose_Simple, Pose_Thinking, Pose_Angry, Pose_Explaining, Pose_Sad, Pose_Special);
}

// A pose that has no sprite comes back null; it is not replaced by Pose_Simple. That one serves
// Simple and any value outside the enumerators.
Ref<Sprite> Dialogue_CharacterData_So::Pose(E_CharacterPoseState state) const {
    using enum E_CharacterPoseState;
    switch (state) {
    case Angry:
        return Pose_Angry;
    case Explain:
        return Pose_Explaining;
    case Sad:
        return Pose_Sad;
    case Thinking:
        return Pose_Thinking;
    case Special:
        return Pose_Special;
    case Simple:
        break;
    }
    return Pose_Simple;
}
