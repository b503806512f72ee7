#pragma once
// A program that compiles CountedHeap.cpp counts every heap allocation it makes: a program of
// its own, since the count covers the whole process.

#include <cstdint>

namespace testsupport {

// Allocations so far, through every form of operator new.
std::uint64_t heapAllocations();

}  // namespace testsupport
