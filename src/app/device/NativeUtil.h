#pragma once

#include <string>

namespace Velloran {

/// The game's calls to the device's plug-in. Main thread only.
namespace NativeUtil {

void MakeVibration();
/// "no_signal", "wifi", the kind of the carrier's network, or "other".
std::string GetNetworkType();
/// The storage's total size in gigabytes.
float GetDiskSpace();
/// In megabytes.
int GetAvailMemory();
bool IsCurrentlyLowMemory();
std::string GetDeepLinkJson();
void Test();
/// Starts the stall monitor with this threshold.
void InitPrinter(int milliseconds);
/// Aims for as many frames as the display shows.
void UpdateRefreshRate();
/// Ends the program after this frame, once the pending saves are on the disk.
void Quit();

}  // namespace NativeUtil

}  // namespace Velloran
