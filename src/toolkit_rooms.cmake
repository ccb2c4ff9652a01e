# The folders under src/ whose code may know a toolkit or library with a window, a device or a wire (Qt,
# SDL, ENet): each is a backend library of its own. Everything else under src/ is plain C++ and may
# include neither a toolkit's header nor a header of these folders (whoever includes one needs its
# library). Read by src/CMakeLists.txt and by the include check, tests/toolkit_includes.cmake.
set(EK_TOOLKIT_ROOMS
  shell/qt      # the window shell and the Qt text painter
  shell/sdl     # the gamepads through SDL's game controllers
  audio/sdl     # the SDL_mixer sound device
  net/enet      # the network link through ENet
  editor/qt     # the level editor's window
)
