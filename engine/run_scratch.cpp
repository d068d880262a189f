#include "engine/run_scratch.h"

namespace engine {

RunScratch run_scratch;

}  // namespace engine
