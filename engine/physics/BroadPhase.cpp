#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

bool InCell(float v, int cell) {
    const float low = static_cast<float>(cell);
    return v >= low && v < low + 1.0f;
}

}  // namespace

BroadPhase::BroadPhase() : heads_(kBuckets, -1) {}

int BroadPhase::Add(void* user, const b2AABB& box, std::uint32_t layerBit, std::uint32_t meets, std::uint32_t listens) {
    int id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[static_cast<std::size_t>(id)];
    const int layer = layerBit != 0 ? __builtin_ctz(layerBit) : kNoLayer;
    if (listens == 0) {
        // Never filed (a shot entering): only its place on the quiet list and the search's copy,
        // the fields a filed entry keeps being set when it comes to listen.
        e.box = box;
        e.layerBit = layerBit;
        e.layer = layer;
        e.meets = meets;
        e.listens = 0;
        e.user = user;
        e.big = false;
        e.live = true;
        e.slot = quiet_.size();
        quiet_.push_back(id);
        quietData_.push_back(Quiet{box, layerBit, layer, meets, user});
        return id;
    }
    e = Entry{};
    e.user = user;
    e.box = box;
    e.live = true;
    e.layerBit = layerBit;
    e.layer = layer;
    e.meets = meets;
    e.listens = listens;
    Enlist(id);
    return id;
}

void BroadPhase::MoveFiled(int id, const b2AABB& box) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    assert(e.live);
    // Still inside the cells it covers (floor(v) == x exactly when x <= v < x + 1, cell
    // numbers being exact floats); written so that a NaN fails.
    if (!e.big && InCell(box.lowerBound.x * kCellsPerUnit, e.x0) && InCell(box.lowerBound.y * kCellsPerUnit, e.y0) &&
        InCell(box.upperBound.x * kCellsPerUnit, e.x1) && InCell(box.upperBound.y * kCellsPerUnit, e.y1)) {
        e.box = box;
        return;
    }
    int x0, y0, x1, y1;
    const bool fits = Cells(box, x0, y0, x1, y1);
    if (fits && !e.big) {
        if (x0 != e.x0 || y0 != e.y0 || x1 != e.x1 || y1 != e.y1) {
            Refile(id, x0, y0, x1, y1);
        }
        e.box = box;
        return;
    }
    Delist(id);
    e.box = box;
    Enlist(id);
}

void BroadPhase::Refile(int id, int x0, int y0, int x1, int y1) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    const auto within = [](int x, int y, int ax0, int ay0, int ax1, int ay1) {
        return x >= ax0 && x <= ax1 && y >= ay0 && y <= ay1;
    };
    // Out of the buckets of the cells it leaves, unless a cell it covers still lies in one:
    // it is filed once per bucket.
    for (int y = e.y0; y <= e.y1; ++y) {
        for (int x = e.x0; x <= e.x1; ++x) {
            if (within(x, y, x0, y0, x1, y1)) continue;
            const std::size_t bucket = Bucket(x, y, e.layer);
            bool kept = false;
            for (int ky = y0; ky <= y1 && !kept; ++ky) {
                for (int kx = x0; kx <= x1 && !kept; ++kx) kept = Bucket(kx, ky, e.layer) == bucket;
            }
            if (!kept) UnfileAt(bucket, id);
        }
    }
    const int old0 = e.x0, oldY0 = e.y0, old1 = e.x1, oldY1 = e.y1;
    e.x0 = x0;
    e.y0 = y0;
    e.x1 = x1;
    e.y1 = y1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!within(x, y, old0, oldY0, old1, oldY1)) FileAt(Bucket(x, y, e.layer), id);
        }
    }
}

void BroadPhase::SetFilter(int id, std::uint32_t layerBit, std::uint32_t meets, std::uint32_t listens) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    if (layerBit != e.layerBit || listens != e.listens) {
        // filed under its layer and counted with what it listens to, or not filed at all: it
        // moves to the lists it belongs to now
        Delist(id);
        e.layerBit = layerBit;
        e.layer = layerBit != 0 ? __builtin_ctz(layerBit) : kNoLayer;
        e.listens = listens;
        Enlist(id);
    }
    e.meets = meets;
    if (e.listens == 0) quietData_[e.slot].meets = meets;
}

void BroadPhase::Clear() {
    std::fill(heads_.begin(), heads_.end(), -1);
    nodes_.clear();
    freeNode_ = -1;
    std::fill(std::begin(filedOn_), std::end(filedOn_), 0);
    filedLayers_ = 0;
    for (auto& row : hearers_) std::fill(std::begin(row), std::end(row), 0);
    std::fill(std::begin(heardBy_), std::end(heardBy_), 0u);
    entries_.clear();
    free_.clear();
    live_.clear();
    quiet_.clear();
    quietData_.clear();
    big_.clear();
}

void BroadPhase::Enlist(int id) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    e.big = e.listens != 0 && !Cells(e.box, e.x0, e.y0, e.x1, e.y1);
    std::vector<int>& list = ListOf(e);
    e.slot = list.size();
    list.push_back(id);
    if (e.listens == 0) quietData_.push_back(Quiet{e.box, e.layerBit, e.layer, e.meets, e.user});
    if (Filed(e)) File(id);
}

void BroadPhase::Delist(int id) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    if (e.listens == 0) {
        DelistQuiet(e);
        return;
    }
    if (Filed(e)) Unfile(id);
    std::vector<int>& list = ListOf(e);
    const int last = list.back();
    list[e.slot] = last;
    entries_[static_cast<std::size_t>(last)].slot = e.slot;
    list.pop_back();
}

void BroadPhase::File(int id) {
    const Entry& e = entries_[static_cast<std::size_t>(id)];
    if (++filedOn_[e.layer] == 1 && e.layer != kNoLayer) filedLayers_ |= 1u << e.layer;
    if (e.layer != kNoLayer) {
        for (std::uint32_t heard = e.listens; heard != 0; heard &= heard - 1) {
            const int j = __builtin_ctz(heard);
            if (++hearers_[j][e.layer] == 1) heardBy_[j] |= 1u << e.layer;
        }
    }
    for (int y = e.y0; y <= e.y1; ++y) {
        for (int x = e.x0; x <= e.x1; ++x) FileAt(Bucket(x, y, e.layer), id);
    }
}

void BroadPhase::FileAt(std::size_t bucket, int id) {
    // two of its cells may share a bucket: it is filed there once, so that a pair is never
    // seen twice
    int& head = heads_[bucket];
    for (int n = head; n >= 0; n = nodes_[static_cast<std::size_t>(n)].next) {
        if (nodes_[static_cast<std::size_t>(n)].entry == id) return;
    }
    int node = freeNode_;
    if (node >= 0) {
        freeNode_ = nodes_[static_cast<std::size_t>(node)].next;
    } else {
        node = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
    }
    nodes_[static_cast<std::size_t>(node)] = Node{id, head};
    head = node;
}

void BroadPhase::Unfile(int id) {
    const Entry& e = entries_[static_cast<std::size_t>(id)];
    if (--filedOn_[e.layer] == 0 && e.layer != kNoLayer) filedLayers_ &= ~(1u << e.layer);
    if (e.layer != kNoLayer) {
        for (std::uint32_t heard = e.listens; heard != 0; heard &= heard - 1) {
            const int j = __builtin_ctz(heard);
            if (--hearers_[j][e.layer] == 0) heardBy_[j] &= ~(1u << e.layer);
        }
    }
    for (int y = e.y0; y <= e.y1; ++y) {
        for (int x = e.x0; x <= e.x1; ++x) UnfileAt(Bucket(x, y, e.layer), id);
    }
}

void BroadPhase::UnfileAt(std::size_t bucket, int id) {
    int* link = &heads_[bucket];
    while (*link >= 0 && nodes_[static_cast<std::size_t>(*link)].entry != id) {
        link = &nodes_[static_cast<std::size_t>(*link)].next;
    }
    if (*link < 0) return;  // its earlier cell of this bucket took it out
    const int node = *link;
    *link = nodes_[static_cast<std::size_t>(node)].next;
    nodes_[static_cast<std::size_t>(node)].next = freeNode_;
    freeNode_ = node;
}

}  // namespace engine
