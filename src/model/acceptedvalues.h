// The list of values an option's argument is restricted to.
#ifndef QUILLET_ACCEPTEDVALUES_H
#define QUILLET_ACCEPTEDVALUES_H

#include <set>
#include <string>
#include <vector>

class AcceptedValues {
 public:
  // Appends a value; duplicates are kept in the sequence.
  void insert(const std::string &value);
  // Exact, case-sensitive membership.
  bool contains(const std::string &value) const;

  const std::vector<std::string> &values() const { return sequence_; }
  bool empty() const { return sequence_.empty(); }

 private:
  std::vector<std::string> sequence_;
  std::set<std::string> members_;
};

#endif
