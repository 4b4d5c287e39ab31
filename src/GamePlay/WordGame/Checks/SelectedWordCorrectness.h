#pragma once

#include "Engine/Prelude.h"

class EventSo_NewWordFound;
class Event_OnMainCircleClickedUp;
class PlayAudio;
class SharedTargetWord_So;
class SoCommand_WinHandler;

// Checks each selection against the level's target words. It keeps silent about an extra word.
class SelectedWordCorrectness : public Component {
public:
    Ref<SharedTargetWord_So> sharedTargetWord_So;
    Ref<SoCommand_WinHandler> soCommand_WinHandler;
    Ref<EventSo_NewWordFound> eventSo_NewWordFound;
    Ref<Event_OnMainCircleClickedUp> OnMainCircleClickedUp;
    Ref<PlayAudio> playAudio_CorrectWord;
    Ref<PlayAudio> playAudio_Win;
    Ref<PlayAudio> playAudio_Incorrect;
    Ref<PlayAudio> playAudio_Repetitive;

    void CheckWord(const std::string& selected);
    // Silent for a sound that is not set.
    static void TryPlay(const Ref<PlayAudio>& sound);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    bool TryHandleNewCorrectWord(const std::string& selected);
    bool IsKnownMainWord(const std::string& selected) const;
    bool IsKnownExtraWord(const std::string& selected) const;

    // All the target words, found or not.
    std::vector<std::string> worlds;
};
