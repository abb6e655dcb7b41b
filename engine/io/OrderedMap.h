#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// A map that keeps its entries in insertion order: the saved records' maps and every JSON
// object (Json::Value), which is written in that order. Small maps are scanned; from a few
// dozen entries on, a hash index of positions finds a key in constant time, so reading a file
// of many keys stays linear however it was made.
//
// The trailing template parameters are what the JSON library passes for its own object type
// (a comparator and an allocator); they are not used.
template <typename K, typename V, typename... Unused>
class OrderedMap {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using container_type = std::vector<value_type>;
    using iterator = typename container_type::iterator;
    using const_iterator = typename container_type::const_iterator;
    using size_type = typename container_type::size_type;
    using difference_type = typename container_type::difference_type;
    using reference = value_type&;
    using const_reference = const value_type&;
    // Transparent: text keys are found by any text (literal, view) without a copy.
    using key_compare = std::equal_to<>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) {
            insert_or_assign(entry.first, entry.second);
        }
    }
    // The first of equal keys wins, as for any map built from a range.
    template <typename It>
    OrderedMap(It first, It last) {
        for (; first != last; ++first) {
            try_emplace(first->first, first->second);
        }
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_iterator cbegin() const { return entries_.cbegin(); }
    const_iterator cend() const { return entries_.cend(); }
    size_type size() const { return entries_.size(); }
    size_type max_size() const {
        return std::min<size_type>(entries_.max_size(), std::numeric_limits<Slot>::max() - 1);
    }
    size_type capacity() const { return entries_.capacity(); }
    bool empty() const { return entries_.empty(); }
    void reserve(size_type count) { entries_.reserve(count); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    // `key` may be anything comparable with K (e.g. a string literal for string keys).
    template <typename Q = K>
    iterator find(const Q& key) {
        return begin() + static_cast<difference_type>(Position(key));
    }
    template <typename Q = K>
    const_iterator find(const Q& key) const {
        return begin() + static_cast<difference_type>(Position(key));
    }
    template <typename Q = K>
    bool contains(const Q& key) const {
        return Position(key) != size();
    }
    template <typename Q = K>
    size_type count(const Q& key) const {
        return contains(key) ? 1 : 0;
    }

    // Appends a default value when the key is new.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }
    template <typename Q>
    requires(!std::is_same_v<std::remove_cvref_t<Q>, K> && std::is_constructible_v<K, Q>) V&
    operator[](Q&& key) {
        const size_type at = Position(key);
        if (at != size()) {
            return entries_[at].second;
        }
        return Append(K(std::forward<Q>(key))).second;
    }

    template <typename Q = K>
    V& at(const Q& key) {
        const size_type position = Position(key);
        if (position == size()) {
            throw std::out_of_range("OrderedMap::at: no such key");
        }
        return entries_[position].second;
    }
    template <typename Q = K>
    const V& at(const Q& key) const {
        return const_cast<OrderedMap*>(this)->at(key);
    }

    // Adds at the end when the key is new; the bool says whether it was.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(K key, Args&&... args) {
        const size_type position = Position(key);
        if (position != size()) {
            return {begin() + static_cast<difference_type>(position), false};
        }
        Append(std::move(key), std::forward<Args>(args)...);
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> emplace(K key, V value) {
        return try_emplace(std::move(key), std::move(value));
    }
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }
    std::pair<iterator, bool> insert(value_type&& entry) {
        return try_emplace(std::move(entry.first), std::move(entry.second));
    }
    template <typename It>
    void insert(It first, It last) {
        for (; first != last; ++first) {
            insert(*first);
        }
    }
    // Replaces the value in place (the key keeps its position) or adds at the end.
    template <typename M>
    std::pair<iterator, bool> insert_or_assign(K key, M&& value) {
        const size_type position = Position(key);
        if (position != size()) {
            entries_[position].second = std::forward<M>(value);
            return {begin() + static_cast<difference_type>(position), false};
        }
        Append(std::move(key), std::forward<M>(value));
        return {std::prev(end()), true};
    }

    // Later entries keep their order.
    template <typename Q = K>
    requires(!std::is_convertible_v<const Q&, const_iterator>) size_type erase(const Q& key) {
        const size_type position = Position(key);
        if (position == size()) {
            return 0;
        }
        erase(begin() + static_cast<difference_type>(position));
        return 1;
    }
    iterator erase(const_iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(const_iterator first, const_iterator last) {
        const auto offset = first - cbegin();
        entries_.erase(first, last);
        Reindex();
        return begin() + offset;
    }

    // Same entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }
    bool operator<(const OrderedMap& other) const { return entries_ < other.entries_; }

  private:
    // Position + 1 of an entry; 0 is a free slot.
    using Slot = std::uint32_t;
    // Up to this many entries a scan is faster than hashing, and no index is kept.
    static constexpr size_type kScanLimit = 16;

    template <typename Q>
    static std::size_t HashOf(const Q& key) {
        if constexpr (std::is_convertible_v<const Q&, std::string_view>) {
            return std::hash<std::string_view>{}(std::string_view(key));
        } else {
            return std::hash<K>{}(static_cast<const K&>(key));
        }
    }

    // The entry's position, or size() when there is none.
    template <typename Q>
    size_type Position(const Q& key) const {
        if (index_.empty()) {
            for (size_type i = 0; i < entries_.size(); ++i) {
                if (entries_[i].first == key) {
                    return i;
                }
            }
            return entries_.size();
        }
        const std::size_t mask = index_.size() - 1;
        for (std::size_t s = HashOf(key) & mask;; s = (s + 1) & mask) {
            const Slot slot = index_[s];
            if (slot == 0) {
                return entries_.size();
            }
            if (entries_[slot - 1].first == key) {
                return slot - 1;
            }
        }
    }

    template <typename... Args>
    value_type& Append(K key, Args&&... args) {
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        if (!index_.empty() && entries_.size() * 2 <= index_.size()) {
            Place(entries_.size() - 1);
        } else if (entries_.size() > kScanLimit) {
            Reindex();
        }
        return entries_.back();
    }

    void Place(size_type position) {
        const std::size_t mask = index_.size() - 1;
        std::size_t s = HashOf(entries_[position].first) & mask;
        while (index_[s] != 0) {
            s = (s + 1) & mask;
        }
        index_[s] = static_cast<Slot>(position + 1);
    }

    // At most half the slots are taken, so a probe ends soon.
    void Reindex() {
        index_.clear();
        if (entries_.size() <= kScanLimit) {
            return;
        }
        index_.assign(std::bit_ceil(entries_.size() * 4), 0);
        for (size_type i = 0; i < entries_.size(); ++i) {
            Place(i);
        }
    }

    container_type entries_;
    std::vector<Slot> index_;
};

}  // namespace Engine
