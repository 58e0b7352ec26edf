#pragma once
// BroadPhase: the trigger world's pair search; engine-internal.
//
// A uniform grid of square cells, hashed with the entry's layer into a fixed table of
// buckets, files the box of every entry that listens to some layer under the cells it covers,
// apart for each layer. A bucket is a list threaded through one pool of nodes, so once the
// pool has grown to the most filings a scene had, filing allocates nothing. A listener is
// filed again only when its box comes to cover other cells, and then only under the cells it
// enters and out of those it leaves. An entry that listens to nothing (a shot) is never filed:
// no pair of two such entries is wanted, so it is the one to look through the listeners
// around it, from the cells its box covers at the search, and a move of it only keeps the box.
// A listener's box too large for the grid, or not finite, goes on a short list tested against
// every entry; such an entry that listens to nothing is tested against every listener.
//
// ForEachPair visits each pair of entries whose boxes overlap (touching counts, as in
// b2TestOverlap) exactly once, and only pairs that pass the layer filter: the two layers
// meet in the matrix and at least one side listens to the other's layer. The filter comes
// before any box work: a listener looks only through the lists of the layers it listens to,
// and an entry that listens to nothing only through the lists of the layers whose listeners
// listen to its own, so a crowd of shots that listens to nothing costs each shot a look at the
// few listeners near it, and the search grows with the entries, not with the crowd squared. A
// pair is taken in the one cell holding the low corner of the two boxes' overlap, which both
// of them cover, and by the lower of two listeners that listen to each other, so no pair is
// seen twice. The visiting order is the grid's; callers that need an order sort what they
// collect. Of a pair found by an entry that listens to nothing, the listener comes first.

#include <cassert>
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>

#include "engine/base/Lanes.h"

namespace engine {

class BroadPhase {
public:
    struct Entry {
        b2AABB box{};
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells covered, inclusive (filed entries only)
        std::uint32_t layerBit = 0;  // 1 << layer; 0 for a layer outside 0..31 (meets nothing)
        int layer = kNoLayer;        // the layer filed under: its bit's index, kNoLayer for none
        std::uint32_t meets = 0;     // layers the matrix lets this one's layer meet
        std::uint32_t listens = 0;   // layers this one's receivers take contacts from
        void* user = nullptr;
        bool big = false;  // on the short list (never one that listens to nothing)
        bool live = false;
        std::size_t slot = 0;  // place in live_, quiet_ or big_
    };

    BroadPhase();

    // filed at once under the filter given (see SetFilter)
    int Add(void* user, const b2AABB& box, std::uint32_t layerBit = 0, std::uint32_t meets = 0, std::uint32_t listens = 0);
    void Move(int id, const b2AABB& box) {
        Entry& e = entries_[static_cast<std::size_t>(id)];
        assert(e.live);
        // not filed (a shot): its cells are found at the search
        if (e.listens == 0) {
            e.box = box;
            quietData_[e.slot].box = box;
            return;
        }
        MoveFiled(id, box);
    }
    // inline for an entry that listens to nothing (a shot leaving), which was never filed
    void Remove(int id) {
        Entry& e = entries_[static_cast<std::size_t>(id)];
        assert(e.live);
        if (e.listens == 0) {
            DelistQuiet(e);
        } else {
            Delist(id);
        }
        e.live = false;
        e.user = nullptr;
        free_.push_back(id);
    }
    void SetFilter(int id, std::uint32_t layerBit, std::uint32_t meets, std::uint32_t listens);
    void Clear();

    // calls visit(userA, userB) for every overlapping pair that passes the filter
    template <class F>
    void ForEachPair(F&& visit) const;

private:
    static constexpr int kNoLayer = 32;
    // a power of two; far more buckets than a stage has occupied cells
    static constexpr std::size_t kBuckets = 4096;
    // A cell is two world units square: a character or a bullet covers one to four, and a
    // moving listener is filed again about every fourth step rather than every other one.
    static constexpr float kCellsPerUnit = 0.5f;
    // A box over more cells than this is cheaper on the short list than filed under each.
    static constexpr long kMostCells = 64;
    static constexpr unsigned kWidestSearch = 8;
    // cell coordinates stay well inside int, where every int is exact as a float
    static constexpr float kFarthestCell = 1.0e7f;

    // filed under its cells: a listener that fits the grid
    static bool Filed(const Entry& e) { return e.listens != 0 && !e.big; }
    static bool Wanted(const Entry& a, const Entry& b) {
        return (a.meets & b.layerBit) != 0 && ((a.listens & b.layerBit) != 0 || (b.listens & a.layerBit) != 0);
    }
    static bool Overlap(const b2AABB& a, const b2AABB& b) {
        return !(b.lowerBound.x - a.upperBound.x > 0.0f || b.lowerBound.y - a.upperBound.y > 0.0f ||
                 a.lowerBound.x - b.upperBound.x > 0.0f || a.lowerBound.y - b.upperBound.y > 0.0f);
    }
    static std::size_t Bucket(int x, int y, int layer) {
        const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                                static_cast<std::uint32_t>(layer) * 83492791u;
        return h & (kBuckets - 1);
    }
    // calls take(b, entry b) for every entry filed under the layers given in the cells
    // x0..x1, y0..y1 that box covers, whose box overlaps it, in the one cell of the two that
    // holds the low corner of the overlap
    template <class F>
    void ForEachFiledNear(const b2AABB& box, int x0, int y0, int x1, int y1, std::uint32_t layers, F&& take) const;
    // the same in the one cell x, y of them, for one layer
    template <class F>
    void ForEachFiledIn(const b2AABB& box, int x, int y, int x0, int y0, int layer, F&& take) const {
        ForEachFiledInBucket(box, Bucket(x, y, layer), 1u << layer, x, y, x0, y0, take);
    }
    // the same through the bucket of that cell and layer
    template <class F>
    void ForEachFiledInBucket(const b2AABB& box, std::size_t bucket, std::uint32_t bit, int x, int y, int x0, int y0,
                              F&& take) const;
    // the cells the box covers; false when it is too large for the grid or not finite
    static bool Cells(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) {
        return CellCorners(box, x0, y0, x1, y1) && x0 <= x1 && y0 <= y1 &&
               static_cast<long>(x1 - x0 + 1) * static_cast<long>(y1 - y0 + 1) <= kMostCells;
    }
    // Whether an entry that listens to nothing looks through the cells x0..x1, y0..y1 of its
    // box's corners: not when they span more than kWidestSearch cells either way, or none (it
    // is then tested against every listener, which finds the same pairs).
    static bool Searched(int x0, int y0, int x1, int y1) {
        return static_cast<unsigned>(x1 - x0) < kWidestSearch && static_cast<unsigned>(y1 - y0) < kWidestSearch;
    }
    // the four corners' coordinates in cells side by side, not yet floored
    static Float4 InCells(const b2AABB& box) {
        return Float4{box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y} * kCellsPerUnit;
    }
    // the cells of the box's corners; false when it is not finite or beyond the grid
    static bool CellCorners(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) {
        // each corner floored: inside the grid's range the conversion to int and back is exact
        const Float4 s = InCells(box);
        // floor(s) >= -kFarthestCell and floor(s) <= kFarthestCell; written so that a NaN fails
        constexpr float kAbove = kFarthestCell + 1.0f;
        const Int4 inside = (s >= -kFarthestCell) & (s < kAbove);
        if ((inside[0] & inside[1] & inside[2] & inside[3]) == 0) return false;
        const Int4 truncated = __builtin_convertvector(s, Int4);
        // one less where the conversion went up (a true lane is -1)
        const Int4 cells = truncated + (__builtin_convertvector(truncated, Float4) > s);
        x0 = cells[0];
        y0 = cells[1];
        x1 = cells[2];
        y1 = cells[3];
        return true;
    }
    void MoveFiled(int id, const b2AABB& box);
    void File(int id);
    void Unfile(int id);
    void FileAt(std::size_t bucket, int id);
    void UnfileAt(std::size_t bucket, int id);
    // from the cells it covers to the cells x0..x1, y0..y1: only the buckets that differ
    void Refile(int id, int x0, int y0, int x1, int y1);
    void Enlist(int id);
    void Delist(int id);
    // off the quiet list and the search's copy
    void DelistQuiet(const Entry& e) {
        const int last = quiet_.back();
        quiet_[e.slot] = last;
        entries_[static_cast<std::size_t>(last)].slot = e.slot;
        quiet_.pop_back();
        quietData_[e.slot] = quietData_.back();
        quietData_.pop_back();
    }
    std::vector<int>& ListOf(const Entry& e) { return e.listens == 0 ? quiet_ : e.big ? big_ : live_; }

    std::vector<Entry> entries_;
    std::vector<int> free_;
    std::vector<int> live_;   // filed entries (listeners)
    std::vector<int> quiet_;  // entries that listen to nothing: never filed
    // What the search reads of each entry of quiet_, at the same place: kept dense, in the
    // order of the list, so the search over a crowd of shots runs through one array.
    struct Quiet {
        b2AABB box;
        std::uint32_t layerBit;
        int layer;
        std::uint32_t meets;
        void* user;
        // The one cell and the one layer its last search looked through, taken again while
        // the box's corners stay in that cell (floor(s) == cell exactly when cell <= s <
        // cell + 1, cell numbers being exact floats) and the layers to look through are the
        // same: the cell's bucket is then the one worked out then. None while searched is 0.
        mutable Float4 cell{};  // x, y, x, y
        mutable std::uint32_t searched = 0;
        mutable int cellX = 0, cellY = 0;
        mutable std::uint32_t bucket = 0;
    };
    std::vector<Quiet> quietData_;
    std::vector<int> big_;    // entries on the short list
    struct Node {
        int entry;
        int next;  // -1 ends a list
    };
    std::vector<int> heads_;  // first node of each bucket
    std::vector<Node> nodes_;
    int freeNode_ = -1;
    // filed entries of each layer (kNoLayer last), and the layers that have some
    int filedOn_[kNoLayer + 1] = {};
    std::uint32_t filedLayers_ = 0;
    // filed entries of layer l listening to layer j (hearers_[j][l]), and for each layer j the
    // layers with some (heardBy_[j]): where an entry of layer j that listens to nothing looks
    int hearers_[kNoLayer][kNoLayer] = {};
    std::uint32_t heardBy_[kNoLayer + 1] = {};  // none for kNoLayer, which nobody listens to
};

template <class F>
void BroadPhase::ForEachFiledNear(const b2AABB& box, int x0, int y0, int x1, int y1, std::uint32_t layers,
                                  F&& take) const {
    while (layers != 0) {
        const int layer = __builtin_ctz(layers);
        layers &= layers - 1;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) ForEachFiledIn(box, x, y, x0, y0, layer, take);
        }
    }
}

template <class F>
void BroadPhase::ForEachFiledInBucket(const b2AABB& box, std::size_t bucket, std::uint32_t bit, int x, int y, int x0,
                                      int y0, F&& take) const {
    const Node* nodes = nodes_.data();
    const Entry* entries = entries_.data();
    for (int n = heads_[bucket]; n >= 0; n = nodes[n].next) {
        const int b = nodes[n].entry;
        const Entry& eb = entries[b];
        // another layer's entry may share the bucket
        if (eb.layerBit != bit || !Overlap(box, eb.box)) continue;
        // the low corner of the overlap lies in the cell of the larger low edges
        if (x != (x0 > eb.x0 ? x0 : eb.x0) || y != (y0 > eb.y0 ? y0 : eb.y0)) continue;
        take(b, eb);
    }
}

template <class F>
void BroadPhase::ForEachPair(F&& visit) const {
    // Listeners meet listeners only when some filed listener listens to a layer that has filed
    // entries (the characters of a stage mostly listen to shots alone): else none of them looks.
    std::uint32_t heard = 0;
    for (std::uint32_t layers = filedLayers_; layers != 0; layers &= layers - 1) {
        heard |= heardBy_[__builtin_ctz(layers)];
    }
    if (heard != 0) {
        for (int a : live_) {
            const Entry& ea = entries_[static_cast<std::size_t>(a)];
            if (ea.layerBit == 0) continue;
            // the layers it listens to that its own meets and that have entries filed; of two
            // entries that listen to each other, the lower one takes the pair
            ForEachFiledNear(ea.box, ea.x0, ea.y0, ea.x1, ea.y1, ea.listens & ea.meets & filedLayers_,
                             [&](int b, const Entry& eb) {
                                 if (b != a && ((eb.listens & ea.layerBit) == 0 || b > a)) visit(ea.user, eb.user);
                             });
        }
    }
    for (const Quiet& qa : quietData_) {
        // the layers it meets whose filed listeners listen to its own (none for no layer)
        const std::uint32_t layers = qa.meets & heardBy_[qa.layer];
        if (layers == 0) continue;
        const auto take = [&](int, const Entry& eb) {
            if ((eb.listens & qa.layerBit) != 0) visit(eb.user, qa.user);
        };
        // most shots: one cell, one layer of listeners, and mostly the cell of the last search
        const Float4 s = InCells(qa.box);
        const Int4 kept = (s >= qa.cell) & (s < qa.cell + 1.0f);
        if (layers != qa.searched || (kept[0] & kept[1] & kept[2] & kept[3]) == 0) {
            int x0, y0, x1, y1;
            const bool corners = CellCorners(qa.box, x0, y0, x1, y1);
            const int first = __builtin_ctz(layers);
            if (!corners || x0 != x1 || y0 != y1 || (layers >> first) != 1u) {
                if (corners && Searched(x0, y0, x1, y1)) {
                    ForEachFiledNear(qa.box, x0, y0, x1, y1, layers, take);
                    continue;
                }
                // too large for the grid, or not finite: against every filed listener (the short
                // list meets it in its own loop)
                const Entry& ea =
                    entries_[static_cast<std::size_t>(quiet_[static_cast<std::size_t>(&qa - quietData_.data())])];
                for (int b : live_) {
                    const Entry& eb = entries_[static_cast<std::size_t>(b)];
                    if (Wanted(ea, eb) && Overlap(ea.box, eb.box)) visit(eb.user, ea.user);
                }
                continue;
            }
            qa.cell = Float4{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x0), static_cast<float>(y0)};
            qa.searched = layers;
            qa.cellX = x0;
            qa.cellY = y0;
            qa.bucket = static_cast<std::uint32_t>(Bucket(x0, y0, first));
        }
        ForEachFiledInBucket(qa.box, qa.bucket, qa.searched, qa.cellX, qa.cellY, qa.cellX, qa.cellY, take);
    }
    for (int a : big_) {
        const Entry& ea = entries_[static_cast<std::size_t>(a)];
        for (const std::vector<int>* list : {&live_, &quiet_}) {
            for (int b : *list) {
                const Entry& eb = entries_[static_cast<std::size_t>(b)];
                if (Wanted(ea, eb) && Overlap(ea.box, eb.box)) visit(ea.user, eb.user);
            }
        }
        for (int b : big_) {
            if (b <= a) continue;
            const Entry& eb = entries_[static_cast<std::size_t>(b)];
            if (Wanted(ea, eb) && Overlap(ea.box, eb.box)) visit(ea.user, eb.user);
        }
    }
}

}  // namespace engine
