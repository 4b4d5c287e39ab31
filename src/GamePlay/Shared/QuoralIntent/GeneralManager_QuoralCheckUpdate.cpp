@I QuoralUtils
DESCRIBE(GeneralManager_QuoralCheckUpdate, Component) {}

void GeneralManager_QuoralCheckUpdate::OnFirstFrame() {
    QuoralUtils::CheckForUpdate();
}
