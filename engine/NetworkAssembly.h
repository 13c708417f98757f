// The stamps of the 262-loop network: one loop equation per unknown, written into any system
// that offers set/add of matrix entries and set of the excitation.
#pragma once

#include <array>

#include "NetworkElements.h"

namespace engine {

// The parts of the stamp, each writing its rows in the fixed stamp order; StampNetwork calls
// them in that order.
namespace stamp {

// A branch loop that meets the horn at one contour point: the front chamber (driver 1 away
// from the throat), the absorber chamber, driver 2's cone and the extra tunnel. `sense` is the
// direction of its loop against the horn's loops.
struct Branch {
    int loop;
    int point;
    double sense;
    bool present;
};

using Branches = std::array<Branch, 4>;
enum BranchIndex { FrontChamberBranch, AbsorberBranch, Cone2Branch, ExtraTunnelBranch };

inline Branches BranchesOf(const NetworkElements& e) {
    using namespace loop;
    return {{
        {FrontChamberLast, e.iT1, +1.0, e.iT1 != 0},
        {Absorber, e.iAK, -1.0, e.absorberPresent},
        {Cone2, e.iT2, +1.0, e.driver2Present},
        {ExtraTunnel, e.iET, -1.0, e.extraTunnelPresent},
    }};
}

// A driver's crossover ladder and voice coil: `shunts` loops from `first`, each with the series
// element Z[element] and the shunt Z[element + 1] that it shares with the next loop, then the
// voice coil's loop, coupled to the cone's loop after it. The excitation drives the first loop.
template <class System>
void Ladder(System& s, const std::array<Complex, 13>& Z, int first, int shunts, int element,
            double Ue, const Complex& coil, double coupling) {
    const int coilLoop = first + shunts;
    s.setExcitation(first, Complex(Ue, 0));
    for (int k = 0; k < shunts; ++k) {
        const int r = first + k;
        const int series = element + 2 * k;
        if (k > 0)
            s.set(r, r - 1, -Z[series - 1]);
        s.set(r, r, Z[series] + Z[series + 1]);
        for (int c = r + 1; c <= coilLoop; ++c)
            s.set(r, c, Z[series]);
    }
    s.set(coilLoop, coilLoop - 1, -Z[element + 2 * shunts - 1]);
    s.set(coilLoop, coilLoop, coil);
    s.set(coilLoop, coilLoop + 1, Complex(coupling, 0));
}

// Loops first..last of a duct of equal segments: each shares the compliance Zc of its joints
// with the loops before and after it.
template <class System>
void EqualSegments(System& s, int first, int last, const Complex& Zs, const Complex& Zc) {
    for (int r = first; r <= last; ++r) {
        s.set(r, r - 1, -Zc);
        s.set(r, r, Zs + 2.0 * Zc);
        s.set(r, r + 1, -Zc);
    }
}

// One loop of a duct between joints of different compliance: `before` is shared with the loop
// before it, `after` with the loop after it.
template <class System>
void Segment(System& s, int r, const Complex& before, const Complex& Zs, const Complex& after) {
    s.set(r, r - 1, -before);
    s.set(r, r, Zs + before + after);
    s.set(r, r + 1, -after);
}

// The last loop of a duct that radiates: the opening's radiation impedance Zr in series.
template <class System>
void OpenEnd(System& s, int r, const Complex& Zr, const Complex& Zs, const Complex& Zc) {
    s.set(r, r - 1, -Zc);
    s.set(r, r, Zr + Zs + Zc);
}

// The loop of a part that is switched off: the identity, so that its unknown is 0.
template <class System> void Unused(System& s, int r) {
    s.set(r, r, Complex(1, 0));
}

// Horn loops first..154: segment n = r − 56 lies between the compliances Zc_h[n] and Zc_h[n+1].
template <class System> void HornSegments(System& s, const NetworkElements& e, int first) {
    for (int r = first; r <= 154; ++r) {
        const int n = r - 56;
        Segment(s, r, e.Zc_h[n], e.Zs_h[n], e.Zc_h[n + 1]);
    }
}

// A branch's own loop: its impedance `own` and the compliance of its horn point, shared with
// the two horn loops there, then the cross terms with the other present branches at that point.
template <class System>
void BranchLoop(System& s, const NetworkElements& e, const Branches& branches, int self,
                const Complex& own) {
    const Branch& p = branches[self];
    const int m = p.point;
    const auto& Zc = e.Zc_h;
    const Complex toward = p.sense > 0 ? Zc[m] : -Zc[m];
    s.set(p.loop, p.loop, own + Zc[m]);
    s.set(p.loop, 55 + m, toward);
    s.set(p.loop, 56 + m, -toward);
    for (int other = 0; other < 4; ++other) {
        const Branch& q = branches[other];
        if (other != self && q.present && q.point == m)
            s.set(p.loop, q.loop, p.sense * q.sense * Zc[m]);
    }
}

// Horn-side terms of a branch: its pressure share in the two horn loops at its point.
template <class System> void HornSide(System& s, const NetworkElements& e, const Branch& p) {
    const int m = p.point;
    s.add(55 + m, p.loop, p.sense * e.Zc_h[m]);
    if (!(e.mouthClosed && m == 99))
        s.add(56 + m, p.loop, -p.sense * e.Zc_h[m]);
}

// Every term of a branch that joins nothing but the horn: its loop, then its horn side.
template <class System>
void WholeBranch(System& s, const NetworkElements& e, const Branches& branches, int self,
                 const Complex& own) {
    BranchLoop(s, e, branches, self, own);
    HornSide(s, e, branches[self]);
}

// Driver 1's cone, through the first joints of the front and rear chamber, and the front
// chamber's loops up to the last but one.
template <class System> void Cone1AndFrontChamber(System& s, const NetworkElements& e) {
    using namespace loop;
    s.set(Cone1, Coil1, Complex(-e.coupling1, 0));
    s.set(Cone1, Cone1, e.Zm1Acoustic + e.Zc_VK + e.Zc_RK);
    s.set(Cone1, FrontChamberFirst, -e.Zc_VK);
    s.set(Cone1, RearChamberFirst, -e.Zc_RK);
    EqualSegments(s, FrontChamberFirst, FrontChamberLast - 1, e.Zs_VK, e.Zc_VK);
}

// The front chamber's last loop and the horn up to the mouth. Driver 1 at the throat: the
// chamber's last loop is the horn's first. Driver 1 further in: the chamber is a branch at
// its point, and the throat end of the horn is closed (contour point 0 keeps its compliance
// only).
template <class System>
void FrontChamberEndAndHorn(System& s, const NetworkElements& e, const Branches& branches) {
    using namespace loop;
    if (e.iT1 == 0) {
        Segment(s, FrontChamberLast, e.Zc_VK, e.Zs_VKEnd, e.Zc_h[0]);
        HornSegments(s, e, HornFirst);
    } else {
        s.set(FrontChamberLast, FrontChamberLast - 1, -e.Zc_VK);
        BranchLoop(s, e, branches, FrontChamberBranch, e.Zs_VKEnd + e.Zc_VK);
        s.set(HornFirst, HornFirst, e.Zs_h[0] + e.Zc_h[0] + e.Zc_h[1]);
        s.set(HornFirst, HornFirst + 1, -e.Zc_h[1]);
        HornSegments(s, e, HornFirst + 1);
        HornSide(s, e, branches[FrontChamberBranch]);
    }
    if (!e.mouthClosed)
        OpenEnd(s, Mouth, e.Zr_M, e.Zs_h[99], e.Zc_h[99]);
    else
        Unused(s, Mouth);
}

// Driver 2's cone: its suspension, its radiation (none behind rear chamber 2) and rear
// chamber 2, a branch of the horn.
template <class System>
void Cone2Loop(System& s, const NetworkElements& e, const Branches& branches) {
    using namespace loop;
    if (!e.driver2Present) {
        Unused(s, Cone2);
        return;
    }
    s.set(Cone2, Coil2, Complex(-e.coupling2, 0));
    WholeBranch(s, e, branches, Cone2Branch, e.Zm2Acoustic + e.Zr_T2 + e.Zc_RK2);
}

// The rear chamber from driver 1's cone into the port, and the port to its opening.
template <class System> void RearChamberAndPort(System& s, const NetworkElements& e) {
    using namespace loop;
    s.set(RearChamberFirst, Cone1, -e.Zc_RK);
    s.set(RearChamberFirst, RearChamberFirst, e.Zs_RK + 2.0 * e.Zc_RK);
    s.set(RearChamberFirst, RearChamberFirst + 1, -e.Zc_RK);
    EqualSegments(s, RearChamberFirst + 1, RearChamberLast - 1, e.Zs_RK, e.Zc_RK);
    Segment(s, RearChamberLast, e.Zc_RK, e.Zs_RKEnd, e.Zc_BR);
    EqualSegments(s, PortFirst, PortOpening - 1, e.Zs_BR, e.Zc_BR);
    OpenEnd(s, PortOpening, e.Zr_BR, e.Zs_BREnd, e.Zc_BR);
}

} // namespace stamp

// Writes every row of the system for one frequency point, in the fixed stamp order. The
// system must start empty (all entries zero); `System` provides
//   void set(int row, int column, Complex value);   // A[row][column] = value
//   void add(int row, int column, Complex value);   // A[row][column] += value
//   void setExcitation(int row, Complex value);     // b[row] = value
// Mesh analysis: each duct is a ladder whose neighbouring loops share the compliance of
// their joint; a branch at horn point m shares Zc_h[m] with horn loops 55+m and 56+m.
template <class System> void StampNetwork(const NetworkElements& e, System& s) {
    using namespace loop;
    const stamp::Branches branches = stamp::BranchesOf(e);
    // Driver 1: ladder loops 0..3 of Z[1..8], voice coil loop 4.
    stamp::Ladder(s, e.Z, 0, 4, 1, e.Ue, e.ZE1, e.coupling1);
    stamp::Cone1AndFrontChamber(s, e);
    stamp::FrontChamberEndAndHorn(s, e, branches);
    if (e.absorberPresent)
        stamp::WholeBranch(s, e, branches, stamp::AbsorberBranch, e.Zs_AT + e.Zc_AK);
    else
        stamp::Unused(s, Absorber);
    // Driver 2: ladder loops 157, 158 of Z[9..12], voice coil loop 159.
    stamp::Ladder(s, e.Z, Shunt10, 2, 9, e.Ue, e.ZE2, e.coupling2);
    stamp::Cone2Loop(s, e, branches);
    stamp::RearChamberAndPort(s, e);
    if (e.extraTunnelPresent)
        stamp::WholeBranch(s, e, branches, stamp::ExtraTunnelBranch, e.Zr_ET + e.Zs_ET);
    else
        stamp::Unused(s, ExtraTunnel);
}

} // namespace engine
