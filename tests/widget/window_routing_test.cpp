/*
 * Runs a single engine turn; it passes if nothing fails meanwhile.
 */
#include "support/engine_fixture.h"

TEST_F(EngineTest, placeholder) { turn(); }
