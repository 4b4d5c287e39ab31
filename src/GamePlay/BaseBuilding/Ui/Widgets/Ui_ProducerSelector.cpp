@I SoCommand_Player SoCommand_BaseRegistry EnumSo_ResourceType
DESCRIBE(Ui_ProducerSelector, Component) {
    FIELDS(soCommand_Player, soCommand_BaseRegistry, EnumSo_ResourceType);
    OPERATIONS(SelectProducer);
}

void Ui_ProducerSelector::SelectProducer() {
    soCommand_Player->AllowedSelectAllBases();
    soCommand_BaseRegistry->SelectProducerMoveCamera(EnumSo_ResourceType);
    Log::Info("SelectProducer{}", EnumSo_ResourceType ? EnumSo_ResourceType->name : "");
}
