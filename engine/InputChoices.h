// The choices of the input form as named values. Each enum's numbers are the item indexes of
// its list (-1 is a list with nothing selected); the underlying type is int, so that an index
// from a file or the command line that names no item keeps its value and its behaviour.
#pragma once

namespace engine {

// CBKontur: the horn's profile.
enum class HornProfile : int {
    Unselected = -1,
    Parabolic = 0,
    Conical = 1,
    Exponential = 2,
    Hyperbolic = 3,
    OctoHyperbolic = 4,
    Geometric = 5,
    Tractrix = 6,
};

// CBTyp: which side of the cone the horn loads. A type that names neither is neither front- nor
// rear-loaded where a rule asks for one of them by name.
enum class HornType : int {
    Unselected = -1,
    FrontLoaded = 0,
    RearLoaded = 1,
};

// RGTreiber2: how a second driver takes part.
enum class Driver2Mode : int {
    Unselected = -1,
    Without = 0,
    AsDriver1 = 1,
    ValuesFromList = 2,
};

// CBPosi: the placement of the horn in the room (the solid angle it radiates into).
enum class Placement : int {
    Unselected = -1,
    Free = 0,
    Floor = 1,
    HalfSpace = 2,
    FloorAndWall = 3,
    Corner = 4,
};

// The physics a run uses: the published method, or the physical model with exact radiation,
// symmetric segments, the cone's own mass and sources added with their phase.
enum class PhysicsModel : int {
    Classic = 0,
    Physical = 1,
};

// The item index of a choice, for files and widgets.
template <typename Choice> constexpr int ItemIndex(Choice choice) {
    return static_cast<int>(choice);
}

// A choice from an item index; an index that names no item is kept as it is.
template <typename Choice> constexpr Choice ChoiceAt(int index) {
    return static_cast<Choice>(index);
}

// Whether driver 2 takes part by the rules that order the modes: "As driver 1", "Values from
// list" and any larger index do; "Without", no selection and any other negative index do not.
constexpr bool HasDriver2(Driver2Mode mode) {
    return ItemIndex(mode) >= ItemIndex(Driver2Mode::AsDriver1);
}

// The profile a run computes: a negative index (no item selected) runs as parabolic; an index
// beyond the list is kept (the contour then takes the parabolic formulas too).
constexpr HornProfile ProfileToRun(HornProfile profile) {
    return ItemIndex(profile) < ItemIndex(HornProfile::Parabolic) ? HornProfile::Parabolic
                                                                  : profile;
}

} // namespace engine
