/*
 * Derives the width from the height at each enabling: preferred sizes of 300 by 100 turn a height
 * of 50 into a width of 150.
 */
#include "GamePlay/WordGame/Board/Ui_WordSize.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/LayoutGroup.h"

DESCRIBE(Ui_WordSize, Component) {
    FIELDS(rectTransform, layoutElement);
}

void Ui_WordSize::OnEnabled() {
    const float height = rectTransform->LocalRect().Size().y;
    Resize(*rectTransform, 0, height * (layoutElement->preferredWidth / layoutElement->preferredHeight));
}
