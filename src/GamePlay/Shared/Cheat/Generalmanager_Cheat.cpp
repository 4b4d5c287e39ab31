@I LaunchSettings
DESCRIBE(Generalmanager_Cheat, Component) {
    FIELDS(IsCheatActive, CheatCanvasPrefab);
}

void Generalmanager_Cheat::OnFirstFrame() {
    if (IsCheatActive || Service<LaunchSettings>().developmentMode)
        Instantiate(CheatCanvasPrefab, &Owner());
}
