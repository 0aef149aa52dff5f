// Empty: this file only carries the precompiled headers. See CMakeLists.txt.
