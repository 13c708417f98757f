// The design client area of the plot windows and the sketch window, and the snapping of
// their size when the user resizes them (FormResize).
#pragma once

namespace plot {

// The client area every plot window and the sketch window start with; the command line
// draws its pictures at this size.
inline constexpr int DesignClientWidth = 412;
inline constexpr int DesignClientHeight = 233;

// FormResize snapping of one window dimension: (length + 10) div 20 · 20.
// 433 → 440, 247 → 240.
int SnapWindowLength(int length);

// FormResize on one dimension of the client area: the outer window length (client plus
// `frame`, the window system's border) snaps to a multiple of 20, raised by 20 at a time
// until the client length is at least `minimum`. Returns the new client length.
int SnappedClientLength(int client, int frame, int minimum);

} // namespace plot
