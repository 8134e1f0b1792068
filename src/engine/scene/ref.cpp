/*
 * Keeps the table of slot generations by which a Ref tells whether its target still lives. A
 * Tracked takes a slot when constructed; expiry raises the slot's generation and frees it for
 * reuse, so older Refs no longer match.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace tandril {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
};

// Never destroyed, because static Refs and static owners may outlive any other static.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

std::uint32_t emptySlot = 0;

}  // namespace

// Lets an empty Ref, with slot 0 and generation 0, be read before the first Tracked has created
// the table.
std::uint32_t* Tracked::generations_ = &emptySlot;

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        slot_ = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(0);
        // The push may have moved the storage, so the cached pointer is fetched anew.
        generations_ = table.generations.data();
    } else {
        slot_ = table.free.back();
        table.free.pop_back();
    }
}

void Tracked::Expire() {
    // The destructor calls this again after an early expiry; slot 0 makes that a no-op.
    if (slot_ == 0) return;
    ++generations_[slot_];
    Slots().free.push_back(slot_);
    slot_ = 0;
}

void Tracked::ThrowEmpty(const char* accessor) {
    std::string_view type = accessor;
    if (const auto start = type.rfind("T = "); start != std::string_view::npos) {
        // Skips the 4 characters of "T = " and drops the closing bracket: "[with T = Door]" gives
        // "Door".
        type = type.substr(start + 4, type.size() - start - 5);
    }
    throw std::logic_error(
        fmt::format("An empty Ref<{}> was used: was it never wired, or has it been destroyed?", type));
}

}  // namespace tandril
