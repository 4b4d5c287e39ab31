@I SoCommand_BaseRegistry EnumSo_Base
DESCRIBE(Ui_BaseSelector, Component) {
    FIELDS(soCommand_BaseRegistry, EnumSo_Base);
    OPERATIONS(SelectBase);
}

void Ui_BaseSelector::SelectBase() {
    soCommand_BaseRegistry->SelectBaseMoveCamera(EnumSo_Base);
    Log::Info("SelectBase{}", EnumSo_Base ? EnumSo_Base->name : "");
}
