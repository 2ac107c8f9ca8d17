# Sourced by setup.sh and sanitize.sh: sets `compiler_cache` to the CMake arguments that compile
# through ccache when it is installed (scripts/packages.txt), and to nothing when it is not.
# The cache is ccache's own folder (~/.cache/ccache), outside the work tree, so a second clone
# or a fresh build folder on the same machine reuses it. Paths under the clone are hashed
# relative to it (another clone's objects are hits), and the uses of the precompiled header
# are cacheable only with the sloppiness below; the compiler's checks of the header still hold.
# The header is some hundreds of megabytes: the inode cache hashes it once, not for every file.
compiler_cache=()
if command -v ccache >/dev/null; then
    compiler_cache=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$root;CCACHE_NOHASHDIR=1;CCACHE_INODECACHE=1;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
fi
