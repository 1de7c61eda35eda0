#pragma once

// Window sizes clamped to the primary screen's work area (99% of its height,
// 98% of its width, the window manager's frame included), so that a large
// screen still fits on a small display. The sizes given and answered are the
// client area's, as a widget is resized.
namespace kf {

int EkranYuksekligineSigdir(int yukseklik);
int EkranGenisligineSigdir(int genislik);
// The clamp itself, for a given work-area size: min(olcu, round-half-even(alan / 100 * yuzde)).
int olcuSigdir(int olcu, int alan, int yuzde);

} // namespace kf
