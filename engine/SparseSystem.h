// The network system stored by rows of non-zero entries, solved by the same Gaussian
// elimination as the dense reference, restricted to the entries that can reach the solution.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ComplexMath.h"
#include "NetworkElements.h"

namespace engine {

// Performs exactly the floating-point operations of DenseSystem::solve on every entry that
// can affect x, in the same order, so the solution is identical:
// - a row is reduced by the earlier rows at its non-zero columns left of the diagonal, in
//   increasing column order, fill-in included as it appears;
// - only the pivot row's columns right of its diagonal are applied (the dense solver also
//   updates columns that the elimination has already passed; those never reach x);
// - back substitution visits each row's columns in decreasing order.
//
// Every point of a sweep stamps the same entries in the same order, and the elimination then
// visits the same entries and skips the same exactly-zero ones. The first solve of a pattern
// therefore runs the elimination that discovers the fill-in and records it as a plan: flat
// rows in their final layout, the list of entries visited per row (with whether the update was
// made) and the flat places each update writes to. Later solves replay the plan; each visited
// entry is still tested for an exact zero, and a test that disagrees with the plan (or a zero
// pivot) makes the point fall back to the discovering elimination, which records a new plan
// and gives the point's answer. The replay does the same operations on the same values as
// the discovering elimination, so both give the same bits.
class SparseSystem {
public:
    static constexpr int N = loop::Count;
    static constexpr int RowCapacity = 16; // entries a stamp writes into one row, at most

    SparseSystem();

    // Empties every row; storage is kept for the next point.
    void clear();
    void set(int row, int column, Complex value) {
        const Place p = find(row, column);
        *p.value = value;
        *p.flat = value;
    }
    void add(int row, int column, Complex value) {
        const Place p = find(row, column);
        *p.value += value;
        *p.flat = *p.value;
    }
    void setExcitation(int row, Complex value) { m_b[static_cast<size_t>(row)] = value; }
    // The entry as assembled (before solve); zero when not stamped.
    Complex at(int row, int column) const;

    // Returns false when a pivot is exactly zero.
    bool solve(std::array<Complex, N>& x);

private:
    struct Row {
        int count = 0;
        std::array<int, RowCapacity> columns{};
        std::array<Complex, RowCapacity> values{};
    };
    // One entry left of the diagonal, visited while its row is reduced.
    struct Step {
        int row;
        int entry;    // flat index of the entry
        int pivotRow; // the earlier row of the same column
        int targets;  // first of the update's flat places in m_targets; −1: the entry was zero
    };
    // A step as the replay runs it, with the pivot row's places looked up.
    struct Scheduled {
        int row;
        int entry;
        int pivotRow;
        int pivot;   // flat index of the pivot row's diagonal; the entries right of it follow
        int count;   // entries right of the pivot's diagonal
        int targets; // −1: the entry was zero
    };
    enum class Replay { Solved, Singular, Diverged };

    // An entry's slot in m_rows and its copy in the plan's flat rows (m_spare when the plan's
    // rows are not being filled).
    struct Place {
        Complex* value;
        Complex* flat;
    };
    Place find(int row, int column) {
        Row& r = m_rows[static_cast<size_t>(row)];
        const int slot = r.count;
        if (m_flatReady && !m_patternChanged && slot < m_patternCount[static_cast<size_t>(row)] &&
            r.columns[static_cast<size_t>(slot)] == column) {
            ++r.count;
            Complex& value = r.values[static_cast<size_t>(slot)];
            value = Complex();
            return {&value,
                    &m_values[static_cast<size_t>(
                        m_stampEntry[static_cast<size_t>(row)][static_cast<size_t>(slot)])]};
        }
        return search(row, column);
    }
    Place search(int row, int column);
    bool samePatternAsPlan() const;
    // The elimination that discovers the fill-in; records the plan when it gets through.
    bool discover(std::array<Complex, N>& x);
    void recordRow(int i, int visited);
    void schedule();
    Replay replay(std::array<Complex, N>& x, bool assembled);

    std::array<Row, N> m_rows; // assembled rows, in stamp order
    std::array<Complex, N> m_b{};
    std::array<Complex, N> m_y{}; // b as the elimination reduces it

    // The stamp pattern of the last solve (the columns stay in m_rows across clear()): an
    // entry appended where the last solve had a different column, or beyond its count, sets
    // m_patternChanged. While it is clear, an append whose slot holds its column is known to
    // be new in its row, so find() takes it without a search.
    std::array<int, N> m_patternCount{};
    bool m_patternChanged = true;
    bool m_planValid = false;
    // Set by clear() while a plan is known: the plan's flat rows are zero and set/add copy each
    // stamped value into them, so the replay finds its rows assembled already.
    bool m_flatReady = false;
    Complex m_spare;

    // The plan. Row i occupies m_values[m_rowStart[i] .. m_rowStart[i+1]): its entries left
    // of the diagonal, the diagonal at m_diagonal[i], then the columns right of it, all in
    // ascending column order; m_columns gives each entry's column.
    std::array<int, N + 1> m_rowStart{};
    std::array<int, N> m_diagonal{};
    std::vector<int> m_columns;
    std::vector<Complex> m_values;
    std::array<std::array<int, RowCapacity>, N> m_stampEntry{}; // flat index of each stamp
    std::array<int, N + 1> m_stepStart{};
    std::vector<Step> m_steps; // row by row, each row's steps in the order they are made
    // The steps as the replay runs them. A step needs only the previous step of its row and
    // the whole of its pivot row, so the steps are sorted by the length of that chain: a long
    // row that many rows reduce (the rear chamber's first loop, the branches) then advances
    // beside the diagonal's chain instead of after it, and the processor overlaps the two.
    // Every value still sees the same operations in the same order.
    std::vector<Scheduled> m_schedule;
    std::vector<int> m_level; // per step: the chain length up to it
    std::array<int, N> m_rowLevel{};
    std::vector<int> m_levelStart;
    // For an update of row i by pivot row j: the flat places in row i of the entries of row j
    // right of its diagonal, in order.
    std::vector<int> m_targets;

    // Discovering elimination. Reduced rows, one after the other: row i holds its diagonal and
    // the columns right of it, ascending, at m_upperColumns/m_upperValues[m_upperStart[i] ..
    // m_upperStart[i+1]).
    std::array<int, N + 1> m_upperStart{};
    std::vector<int> m_upperColumns;
    std::vector<Complex> m_upperValues;
    // Scratch of the row being reduced: its values and a bit per column holding a value; the
    // columns left of the diagonal visited so far, each with whether it was zero.
    static constexpr int Words = (N + 63) / 64;
    std::array<Complex, N> m_work{};
    std::array<std::uint64_t, Words> m_present{};
    std::array<int, N> m_visited{};
    std::array<bool, N> m_visitedZero{};
    std::array<int, N> m_position{}; // flat index of a column in the row being recorded
};

} // namespace engine
