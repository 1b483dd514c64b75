# Fetches the game's two typefaces, which Debian does not package, from pinned npm packages. They are kept in
# .cache/typefaces/ of the source tree (TYPEFACE_DIR), so only the first configure of a checkout needs the network.
include_guard(GLOBAL)

get_filename_component(TYPEFACE_DIR "${CMAKE_CURRENT_LIST_DIR}/../.cache/typefaces" ABSOLUTE)
set(TYPEFACE_DIR "${TYPEFACE_DIR}" CACHE INTERNAL "Where the fetched typefaces are kept")

# Downloads a package into a folder and unpacks it there, if it is the very archive that was pinned.
function(unpack_npm_package package sha512 folder)
    find_program(NPM_EXECUTABLE npm REQUIRED)
    message(STATUS "Fetching ${package}")
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${NPM_EXECUTABLE}" pack "${package}" --ignore-scripts --prefer-offline --loglevel=error
        WORKING_DIRECTORY "${folder}"
        OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    file(SHA512 "${folder}/${archive}" actual)
    if(NOT actual STREQUAL sha512)
        file(REMOVE_RECURSE "${folder}")
        message(FATAL_ERROR "${package} has the SHA-512 ${actual}, not the pinned ${sha512}")
    endif()
    # Not file(ARCHIVE_EXTRACT): without a locale it extracts nothing from an archive whose path is outside ASCII, and
    # says nothing. tar takes the path's bytes as they are.
    find_program(TAR_EXECUTABLE tar REQUIRED)
    execute_process(COMMAND "${TAR_EXECUTABLE}" --extract --gzip --file "${archive}"
        WORKING_DIRECTORY "${folder}"
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# FILES are paths within the package; NAMES are what they are called in TYPEFACE_DIR, in the same order.
function(fetch_typeface package)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHA512" "FILES;NAMES")
    # Two build folders may be configured at once.
    file(LOCK "${TYPEFACE_DIR}/.lock" GUARD FUNCTION)
    string(SUBSTRING "${arg_SHA512}" 0 16 pin)
    set(stamp "${TYPEFACE_DIR}/.fetched-${pin}")
    set(missing FALSE)
    foreach(name IN LISTS arg_NAMES)
        if(NOT EXISTS "${TYPEFACE_DIR}/${name}")
            set(missing TRUE)
        endif()
    endforeach()
    if(EXISTS "${stamp}" AND NOT missing)
        return()
    endif()

    # The stamp stands only for a fetch that ended well, and one that an earlier fault left must not outlive this one.
    file(REMOVE "${stamp}")
    set(download "${TYPEFACE_DIR}/download")
    unpack_npm_package("${package}" "${arg_SHA512}" "${download}")
    foreach(path name IN ZIP_LISTS arg_FILES arg_NAMES)
        # A rename that fails is an error after which the configure goes on, and would write the stamp below.
        file(RENAME "${download}/package/${path}" "${TYPEFACE_DIR}/${name}" RESULT result)
        if(NOT result STREQUAL "0")
            file(REMOVE_RECURSE "${download}")
            message(FATAL_ERROR "${package} has no ${path}: ${result}")
        endif()
    endforeach()
    file(REMOVE_RECURSE "${download}")
    file(TOUCH "${stamp}")
endfunction()

fetch_typeface(@expo-google-fonts/alegreya-sans-sc@0.2.3
    SHA512 2af6a3781b6e0483f4597e46507824760df3b8e4fc99dc5cfcb92ba83e5fb95e8f12938e26d5cc6870950799d75205316e4124c0155c4cd248c25fa59ba74a66
    FILES AlegreyaSansSC_500Medium.ttf AlegreyaSansSC_700Bold.ttf
    NAMES AlegreyaSansSC-Medium.ttf AlegreyaSansSC-Bold.ttf)

fetch_typeface(@expo-google-fonts/lora@0.4.2
    SHA512 067a1f8769883942a9e0a512e3c56368182e83895039cc3f7ed534345bf938fb62bad2f8db6fff1b5bfadf10d910c5042fa7ede1f8b9abde3fb8a7290e36cf6a
    FILES 400Regular/Lora_400Regular.ttf
    NAMES Lora-Regular.ttf)
