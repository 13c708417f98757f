// Row-sparse Gaussian elimination without pivoting, identical in its results to the dense one.
#include "SparseSystem.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Lowest column ≥ from whose bit is set, or `limit` when there is none below it.
template <size_t Words>
int nextColumn(const std::array<std::uint64_t, Words>& bits, int from, int limit) {
    for (int w = from / 64; w < static_cast<int>(Words) && w * 64 < limit; ++w) {
        std::uint64_t word = bits[static_cast<size_t>(w)];
        if (w == from / 64)
            word &= ~std::uint64_t(0) << (from % 64);
        if (word != 0) {
            const int c = w * 64 + __builtin_ctzll(word);
            return c < limit ? c : limit;
        }
    }
    return limit;
}

// |z| == 0 exactly as √(Re² + Im²) == 0 decides it, without the root.
bool isZero(Complex z) {
    return z.real() * z.real() + z.imag() * z.imag() == 0;
}

// a − m·v with the operations of the complex product (ac − bd, ad + bc).
Complex subtractProduct(Complex a, Complex m, Complex v) {
    const double re = m.real() * v.real() - m.imag() * v.imag();
    const double im = m.real() * v.imag() + m.imag() * v.real();
    return {a.real() - re, a.imag() - im};
}

// A complex value as two lanes (real, imaginary): the replay's arithmetic done two lanes at a
// time. Each lane performs the same IEEE operation on the same operands as the scalar code
// above, so the results are the same bits.
using Pair = double __attribute__((vector_size(16)));

Pair load(const Complex& z) {
    const double* d = reinterpret_cast<const double*>(&z);
    return Pair{d[0], d[1]};
}

void store(Complex& z, Pair p) {
    double* d = reinterpret_cast<double*>(&z);
    d[0] = p[0];
    d[1] = p[1];
}

// a − m·v as subtractProduct, with m given as (Re m, Re m) and (Im m, Im m).
Pair subtractProduct(Pair a, Pair mRe, Pair mIm, Pair v) {
    const Pair p = mRe * v;                // Re m·Re v, Re m·Im v
    const Pair q = mIm * Pair{v[1], v[0]}; // Im m·Im v, Im m·Re v
    const Pair difference = p - q;
    const Pair sum = p + q;
    return a - Pair{difference[0], sum[1]};
}

} // namespace

SparseSystem::SparseSystem() {
    m_upperColumns.resize(static_cast<size_t>(N) * 8);
    m_upperValues.resize(static_cast<size_t>(N) * 8);
    m_columns.reserve(static_cast<size_t>(N) * 8);
    m_steps.reserve(static_cast<size_t>(N) * 4);
    m_targets.reserve(static_cast<size_t>(N) * 16);
}

void SparseSystem::clear() {
    for (Row& row : m_rows)
        row.count = 0;
    m_b.fill(Complex());
    m_flatReady = m_planValid && !m_patternChanged;
    if (m_flatReady)
        std::fill(m_values.begin(), m_values.end(), Complex());
}

SparseSystem::Place SparseSystem::search(int row, int column) {
    Row& r = m_rows[static_cast<size_t>(row)];
    const int known = m_patternCount[static_cast<size_t>(row)];
    // While the pattern is the plan's, slot k of the row is plan entry m_stampEntry[row][k].
    const auto flat = [&](int slot) {
        return m_flatReady && !m_patternChanged ? &m_values[m_stampEntry[row][slot]] : &m_spare;
    };
    for (int k = 0; k < r.count; ++k) {
        if (r.columns[k] == column)
            return {&r.values[k], flat(k)};
    }
    if (r.count == RowCapacity)
        throw std::logic_error("network row holds more entries than the stamps write");
    if (r.count >= known || r.columns[r.count] != column)
        m_patternChanged = true;
    r.columns[r.count] = column;
    r.values[r.count] = Complex();
    const int slot = r.count++;
    return {&r.values[slot], flat(slot)};
}

Complex SparseSystem::at(int row, int column) const {
    const Row& r = m_rows[static_cast<size_t>(row)];
    for (int k = 0; k < r.count; ++k) {
        if (r.columns[k] == column)
            return r.values[k];
    }
    return {};
}

bool SparseSystem::samePatternAsPlan() const {
    if (!m_planValid || m_patternChanged)
        return false;
    for (int i = 0; i < N; ++i) {
        if (m_rows[static_cast<size_t>(i)].count != m_patternCount[static_cast<size_t>(i)])
            return false;
    }
    return true;
}

bool SparseSystem::solve(std::array<Complex, N>& x) {
    const bool assembled = m_flatReady;
    m_flatReady = false; // the replay reduces the flat rows in place
    if (samePatternAsPlan()) {
        switch (replay(x, assembled)) {
        case Replay::Solved:
            return true;
        case Replay::Singular:
            return false;
        case Replay::Diverged:
            break; // an entry is zero where it was not when the plan was made, or the reverse,
                   // or a pivot is zero: the elimination in its own order decides
        }
    }
    for (int i = 0; i < N; ++i)
        m_patternCount[static_cast<size_t>(i)] = m_rows[static_cast<size_t>(i)].count;
    m_patternChanged = false;
    return discover(x);
}

bool SparseSystem::discover(std::array<Complex, N>& x) {
    m_planValid = false;
    m_columns.clear();
    m_steps.clear();
    m_targets.clear();
    size_t used = 0;
    m_upperStart[0] = 0;
    for (int i = 0; i < N; ++i) {
        const Row& row = m_rows[static_cast<size_t>(i)];
        for (int k = 0; k < row.count; ++k) {
            const int c = row.columns[k];
            m_work[c] = row.values[k];
            m_present[static_cast<size_t>(c / 64)] |= std::uint64_t(1) << (c % 64);
        }
        m_y[i] = m_b[i];
        int visited = 0;
        // Columns left of the diagonal in increasing order, fill-in included: a pivot row
        // only adds columns right of its own diagonal, so the scan never misses one.
        for (int j = nextColumn(m_present, 0, i); j < i; j = nextColumn(m_present, j + 1, i)) {
            m_visited[visited] = j;
            m_visitedZero[visited++] = isZero(m_work[j]);
            if (m_visitedZero[visited - 1])
                continue;
            const size_t begin = static_cast<size_t>(m_upperStart[j]);
            const size_t end = static_cast<size_t>(m_upperStart[j + 1]);
            const Complex pivot = m_upperValues[begin]; // the diagonal comes first
            if (isZero(pivot)) {
                m_present.fill(0); // the next solve starts from an empty scratch row
                return false;
            }
            const Complex m = Divide(m_work[j], pivot);
            m_y[i] = subtractProduct(m_y[i], m, m_y[j]);
            for (size_t k = begin + 1; k < end; ++k) {
                const int c = m_upperColumns[k];
                std::uint64_t& word = m_present[static_cast<size_t>(c / 64)];
                const std::uint64_t bit = std::uint64_t(1) << (c % 64);
                if (!(word & bit)) {
                    word |= bit;
                    m_work[c] = Complex();
                }
                m_work[c] = subtractProduct(m_work[c], m, m_upperValues[k]);
            }
        }
        // Keep the diagonal and the columns right of it, in ascending order.
        if (used + N > m_upperColumns.size()) {
            m_upperColumns.resize(m_upperColumns.size() * 2);
            m_upperValues.resize(m_upperValues.size() * 2);
        }
        if (!(m_present[static_cast<size_t>(i / 64)] & (std::uint64_t(1) << (i % 64)))) {
            m_upperColumns[used] = i; // the diagonal was not stamped: it is zero
            m_upperValues[used++] = Complex();
        }
        for (int c = nextColumn(m_present, i, N); c < N; c = nextColumn(m_present, c + 1, N)) {
            m_upperColumns[used] = c;
            m_upperValues[used++] = m_work[c];
        }
        m_present.fill(0);
        m_upperStart[i + 1] = static_cast<int>(used);
        recordRow(i, visited);
    }
    m_values.resize(m_columns.size());
    schedule();
    m_planValid = true;
    for (int i = N - 1; i >= 0; --i) {
        const size_t begin = static_cast<size_t>(m_upperStart[i]);
        Complex s = m_y[i];
        for (size_t k = static_cast<size_t>(m_upperStart[i + 1]) - 1; k > begin; --k)
            s = subtractProduct(s, m_upperValues[k], x[m_upperColumns[k]]);
        if (isZero(m_upperValues[begin]))
            return false;
        x[i] = Divide(s, m_upperValues[begin]);
    }
    return true;
}

void SparseSystem::recordRow(int i, int visited) {
    const auto place = [&](int column) {
        m_position[column] = static_cast<int>(m_columns.size());
        m_columns.push_back(column);
    };
    m_rowStart[i] = static_cast<int>(m_columns.size());
    for (int v = 0; v < visited; ++v)
        place(m_visited[v]);
    m_diagonal[i] = static_cast<int>(m_columns.size());
    for (int k = m_upperStart[i]; k < m_upperStart[i + 1]; ++k)
        place(m_upperColumns[k]);
    m_rowStart[i + 1] = static_cast<int>(m_columns.size());

    const Row& row = m_rows[static_cast<size_t>(i)];
    for (int k = 0; k < row.count; ++k)
        m_stampEntry[i][k] = m_position[row.columns[k]];

    m_stepStart[i] = static_cast<int>(m_steps.size());
    for (int v = 0; v < visited; ++v) {
        const int j = m_visited[v];
        if (m_visitedZero[v]) {
            m_steps.push_back({i, m_position[j], j, -1});
            continue;
        }
        m_steps.push_back({i, m_position[j], j, static_cast<int>(m_targets.size())});
        for (int k = m_upperStart[j] + 1; k < m_upperStart[j + 1]; ++k)
            m_targets.push_back(m_position[m_upperColumns[k]]);
    }
    m_stepStart[i + 1] = static_cast<int>(m_steps.size());
}

void SparseSystem::schedule() {
    // Chain length of each step: one more than the previous step of its row and, for an
    // update, than the last step of its pivot row. A zero test reads only its own row.
    const size_t steps = m_steps.size();
    m_level.resize(steps);
    int deepest = 0;
    for (int i = 0; i < N; ++i) {
        int level = 0;
        for (int s = m_stepStart[i]; s < m_stepStart[i + 1]; ++s) {
            const Step& step = m_steps[static_cast<size_t>(s)];
            level = step.targets < 0 ? level + 1 : std::max(level, m_rowLevel[step.pivotRow]) + 1;
            m_level[static_cast<size_t>(s)] = level;
        }
        m_rowLevel[i] = level;
        deepest = std::max(deepest, level);
    }
    // Counting sort by level, stable: within a level the steps keep the row order.
    m_levelStart.assign(static_cast<size_t>(deepest) + 2, 0);
    for (size_t s = 0; s < steps; ++s)
        ++m_levelStart[static_cast<size_t>(m_level[s]) + 1];
    for (size_t l = 1; l < m_levelStart.size(); ++l)
        m_levelStart[l] += m_levelStart[l - 1];
    m_schedule.resize(steps);
    for (size_t s = 0; s < steps; ++s) {
        const Step& step = m_steps[s];
        const int d = m_diagonal[step.pivotRow];
        m_schedule[static_cast<size_t>(m_levelStart[static_cast<size_t>(m_level[s])]++)] = {
            step.row,    step.entry, step.pivotRow, d, m_rowStart[step.pivotRow + 1] - d - 1,
            step.targets};
    }
}

SparseSystem::Replay SparseSystem::replay(std::array<Complex, N>& x, bool assembled) {
    Complex* const v = m_values.data();
    const int* const targets = m_targets.data();
    if (!assembled) {
        std::fill(m_values.begin(), m_values.end(), Complex());
        for (int i = 0; i < N; ++i) {
            const Row& row = m_rows[static_cast<size_t>(i)];
            const std::array<int, RowCapacity>& stampEntry = m_stampEntry[i];
            for (int k = 0; k < row.count; ++k)
                v[stampEntry[k]] = row.values[k];
        }
    }
    m_y = m_b;
    for (const Scheduled& step : m_schedule) {
        const Pair w = load(v[step.entry]);
        const Pair w2 = w * w;
        if ((w2[0] + w2[1] == 0) != (step.targets < 0)) // isZero(w)
            return Replay::Diverged;
        if (step.targets < 0)
            continue;
        // m = Divide(w, pivot); the denominator is isZero's sum for the pivot.
        const Pair pivot = load(v[step.pivot]);
        const Pair pivot2 = pivot * pivot;
        const double den = pivot2[0] + pivot2[1];
        if (den == 0)
            return Replay::Diverged;
        const Pair p = w * pivot[0];                // a·c, b·c
        const Pair q = Pair{w[1], w[0]} * pivot[1]; // b·d, a·d
        const Pair sum = p + q;
        const Pair difference = p - q;
        const Pair m = Pair{sum[0], difference[1]} / den;
        const Pair mRe = Pair{m[0], m[0]};
        const Pair mIm = Pair{m[1], m[1]};
        store(m_y[step.row],
              subtractProduct(load(m_y[step.row]), mRe, mIm, load(m_y[step.pivotRow])));
        const Complex* const u = v + step.pivot + 1;
        const int* const t = targets + step.targets;
        for (int k = 0; k < step.count; ++k)
            store(v[t[k]], subtractProduct(load(v[t[k]]), mRe, mIm, load(u[k])));
    }
    // The chain runs through x[i+1], usually the last column subtracted: it is taken from a
    // register rather than read back from x.
    Complex previous;
    for (int i = N - 1; i >= 0; --i) {
        const int d = m_diagonal[i];
        const int end = m_rowStart[i + 1];
        Complex s = m_y[i];
        for (int k = end - 1; k > d + 1; --k)
            s = subtractProduct(s, v[k], x[m_columns[k]]);
        if (d + 1 < end) {
            const int c = m_columns[d + 1];
            s = subtractProduct(s, v[d + 1], c == i + 1 ? previous : x[c]);
        }
        if (isZero(v[d]))
            return Replay::Singular;
        previous = Divide(s, v[d]);
        x[i] = previous;
    }
    return Replay::Solved;
}

} // namespace engine
