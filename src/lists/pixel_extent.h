#pragma once
// Pixel extents and positions of scrolling content (the height of many rows, offsets
// into it, the place of a row far down), kept within half the int range, so that an
// extent less a view, an offset plus a view or a position plus a control's own insets
// never overflow.
#include <algorithm>
#include <limits>

inline constexpr long long largestExtent = std::numeric_limits<int>::max() / 2;

// A content extent or scroll offset: 0 … largestExtent.
inline int clampExtent(long long value) { return static_cast<int>(std::clamp(value, 0LL, largestExtent)); }
// A position: -largestExtent … largestExtent.
inline int clampPosition(long long value) { return static_cast<int>(std::clamp(value, -largestExtent, largestExtent)); }
