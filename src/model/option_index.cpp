/*
 * Finds name clashes by list position. Every query first brings the index in step with the list,
 * extending it over new records or rebuilding it after other changes; the stored positions then
 * decide which clash comes first.
 */
#include "model/option_index.h"

#include <algorithm>
#include <iterator>

check_code option_name_index::first_clash(const option_list &list,
                                          const std::string *long_name, char short_name) {
  sync(list);
  std::size_t by_long = none, by_short = none;
  if (long_name) {
    auto found = long_names_.find(*long_name);
    if (found != long_names_.end()) by_long = found->second;
  }
  if (short_name != 0) by_short = short_names_[slot(short_name)];
  if (by_long == none && by_short == none) return check_ok;
  // The earlier record decides. none is the largest std::size_t, so an absent match loses; a
  // record matching both names reports the long one.
  return by_long <= by_short ? check_long_name_taken : check_short_name_taken;
}

void option_name_index::forget() {
  long_names_.clear();
  std::fill(std::begin(short_names_), std::end(short_names_), none);
  indexed_ = 0;
  front_ = nullptr;
  last_ = nullptr;
}

void option_name_index::sync(const option_list &list) {
  if (list.empty() || list.front().get() != front_ || indexed_ > list.size() ||
      (indexed_ > 0 && list[indexed_ - 1].get() != last_))
    forget();
  if (list.empty()) return;
  front_ = list.front().get();
  for (; indexed_ < list.size(); ++indexed_) {
    const quillet_option &option = *list[indexed_];
    // emplace keeps an existing entry, so the first position of a repeated name stays.
    if (option.long_name) long_names_.emplace(*option.long_name, indexed_);
    if (option.short_name != 0 && short_names_[slot(option.short_name)] == none)
      short_names_[slot(option.short_name)] = indexed_;
  }
  last_ = list.back().get();
}
