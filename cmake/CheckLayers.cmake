# Fails when a folder of SOURCES includes a header of a layer that it may not know. The linker catches the rest: the
# engine's tests are built from the engine alone.
function(forbid folder layers)
    file(GLOB_RECURSE files ${SOURCES}/${folder}/*.h ${SOURCES}/${folder}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^#include \"(${layers})/")
        if(includes)
            message(SEND_ERROR "${file}: ${includes}")
        endif()
    endforeach()
endfunction()

forbid(Engine "Platform|UIAnimation|DataAssets|GamePlay|App")
forbid(Platform "UIAnimation|DataAssets|GamePlay|App")
forbid(UIAnimation "Platform|DataAssets|GamePlay|App")
forbid(DataAssets "Platform|App")
forbid(GamePlay "Platform|App")
