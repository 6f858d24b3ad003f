# A cross build for 64-bit ARM Linux: Debian's cross compiler (g++-aarch64-linux-gnu) and the
# libraries' :arm64 packages, installed side by side with the native ones (multiarch). What it
# builds runs on this machine through qemu-user, which finds the arm64 loader and libraries
# where multiarch puts them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
# pkg-config reads the arm64 packages' files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
