/*
 * Turns a UTC time into sortable text for the log lines.
 */
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Log.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(GeneralManager_MobileNotif_Log, Component) {}

std::string RoundTripText(DateTime utc) {
    // The remainder is the part of a second in ticks, padded to seven digits: 1234 ticks give
    // ".0001234Z". The Z is added without any conversion, so the time must already be UTC.
    return fmt::format("{}.{:07}Z", utc.Format("%Y-%m-%dT%H:%M:%S"), utc.ticks % Ticks::period::den);
}
