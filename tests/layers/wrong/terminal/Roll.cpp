#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>
#include <platform/Random.h>
#include <sys/stat.h>
