#include "app/main_loop.h"

#include "app/run_state.h"

namespace app {

void run_main_loop(RunState& state)
{
    (void)state;
}

}  // namespace app
