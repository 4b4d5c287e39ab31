#pragma once

#include "Engine/Prelude.h"

class Button;
class SoCommand_PlayerPrefs;

// Holds start-up behind a notice until the player accepts it, once per installation. Whatever goes wrong with the
// panel, start-up goes on without it. The gate destroys its object soon after it has settled, so it must have one to
// itself.
class GeneralManager_InProductionNotice : public Component {
public:
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    // Its first active button accepts the notice.
    Address panel_AssetReference;
    // How long Agreed waits for the panel, in real time.
    float loadTimeoutSeconds = 10;

    // Completes when the notice is settled.
    Task<> Agreed();
    void OnNoticeAccepted();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task<> SpawnPanelAsync();
    void Present(const Ref<GameObject>& panel);
    void FailOpen(std::string_view reason);
    void GiveUp();
    void FinishNotice();
    void ReleasePanel();

    Ref<GameObject> spawnedPanel;
    Ref<Button> noticeButton;
    // Accepted now or earlier, or given up: start-up may go on.
    bool Accept = false;
    // The panel is shown and its button bound.
    bool panelReady = false;
    // A panel that arrives from now on is released unseen.
    bool ignoreLateResult = false;
    bool clickHandled = false;
    bool finishScheduled = false;
};
