// The design client area of the plot windows and the sketch window, and the snapping of
// their size when the user resizes them (FormResize).
#include "WindowSize.h"

namespace plot {

int SnapWindowLength(int length) {
    return (length + 10) / 20 * 20;
}

int SnappedClientLength(int client, int frame, int minimum) {
    int outer = SnapWindowLength(client + frame);
    while (outer - frame < minimum)
        outer += 20;
    return outer - frame;
}

} // namespace plot
