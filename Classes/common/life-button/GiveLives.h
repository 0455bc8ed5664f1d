#pragma once

/// Credits lives that come as a present, up to the maximum. The hearts on screen show the gain, if
/// there is one.
void giveLives(int count);
