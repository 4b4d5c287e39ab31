@I Text
DESCRIBE(Ui_ChangeText, Component) {
    FIELDS(_text);
    OPERATIONS(ChangeText);
}

DESCRIBE(Ui_SetText, Component) {
    FIELDS(text);
    OPERATIONS(SetText);
}

void Ui_ChangeText::ChangeText(const std::string& newText) {
    _text->SetText(newText);
}

void Ui_SetText::SetText(const std::string& newText) {
    text->SetText(newText);
}
