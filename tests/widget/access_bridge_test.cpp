// The bridge to the accessibility bus where there is none to reach, or where the user
// turned it off: it stays detached, and the engine runs as without it.
#if TAMSEL_ACCESSIBILITY
#include "support/engine_fixture.h"
#include "support/temp_tree.h"

#include "access/access_bridge.h"
#include "controls/gui_button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Environment {
    const char* name;
    const char* value; // none: unset
};

class AccessBridgeTest : public EngineTest {
protected:
    void setEnvironment(std::initializer_list<Environment> entries)
    {
        for (const Environment& entry : entries) {
            if (entry.value)
                setenv(entry.name, entry.value, 1);
            else
                unsetenv(entry.name);
        }
    }

    // A click on a button is routed as ever, and the engine has no hooks.
    void expectPlainEngine(AccessBridge& bridge)
    {
        EXPECT_FALSE(bridge.connected());
        EXPECT_EQ(engine->accessibility, nullptr);
        auto* button = root()->addChild(new GuiButton(nullptr, 7, 10, 10, 80, 25, {}, "OK", defaultFont, 0));
        click(button->x + 5, button->y + 5);
        ASSERT_EQ(engine->widgetEvents.size(), 1u);
        EXPECT_EQ(engine->widgetEvents[0].value, 7);
    }

    TempTree runtime; // an XDG_RUNTIME_DIR without a bus in it
};

TEST_F(AccessBridgeTest, withoutABusItStaysDetached)
{
    setEnvironment({{"DBUS_SESSION_BUS_ADDRESS", nullptr},
                    {"AT_SPI_BUS_ADDRESS", nullptr},
                    {"NO_AT_BRIDGE", nullptr},
                    {"XDG_RUNTIME_DIR", runtime.root.c_str()}});
    AccessBridge bridge(*engine, "test");
    expectPlainEngine(bridge);
}

TEST_F(AccessBridgeTest, noAtBridgeTurnsItOffWhateverBusThereIs)
{
    setEnvironment({{"NO_AT_BRIDGE", "1"}, {"AT_SPI_BUS_ADDRESS", "unix:path=/nonexistent/at-spi"}});
    AccessBridge bridge(*engine, "test");
    expectPlainEngine(bridge);
}

} // namespace
#endif
