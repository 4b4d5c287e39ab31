#pragma once

#include "Engine/Prelude.h"

class Button;
class Image;
class SoCommand_BaseSelected;

// The collect panel of the older generator. All three do nothing while the selection holds no such generator.

// Shows its fill as boxes for up to ten units, and as a bar for more.
class Ui_CollectGeneratedResources : public Component {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<Button> ButtonCollect;
    Ref<GameObject> gmProgress_Bar;
    Ref<GameObject> gmProgress_Ten;
    Ref<Image> image_ResourceInProgress;

    void Button_Collect();

protected:
    void OnEnabled() override;
    void OnFrame() override;
};

class Ui_CollectResource_Progress_Bar : public Component {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    // Scaled along x.
    Ref<GameObject> progressBar;

protected:
    void OnFrame() override;
};

class Ui_CollectResource_Progress_Boxes : public Component {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    // Its first child is what fills it.
    Ref<GameObject> emptyBoxPrefab;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    std::vector<Ref<GameObject>> progressEmptyBox;
};
