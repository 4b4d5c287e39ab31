# Fills build/data, which the programs find beside themselves: content, packed art, sound and fonts.
set(data ${PROJECT_BINARY_DIR}/data)
set(content ${PROJECT_SOURCE_DIR}/content)
set(VERDMOOR_ART_CACHE ${PROJECT_BINARY_DIR}/art-cache CACHE PATH "Where rendered art is kept between builds")
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

file(MAKE_DIRECTORY ${data}/fonts)
file(CREATE_LINK ${content} ${data}/content SYMBOLIC)

foreach(font NotoSansArabic-Bold NotoSans-Bold)
    find_file(${font} ${font}.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto noto google-noto REQUIRED)
    file(COPY ${${font}} DESTINATION ${data}/fonts)
endforeach()

# Runs tools/<kind>/build.py over content/<kind> whenever either has changed.
function(cook kind)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS
         ${content}/${kind}/*.py ${content}/${kind}/*.svg ${content}/${kind}/*.yaml ${PROJECT_SOURCE_DIR}/tools/${kind}/*.py)
    add_custom_command(
        OUTPUT ${data}/${kind}.stamp
        COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/${kind}/build.py ${content}/${kind} ${data}/${kind} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -E touch ${data}/${kind}.stamp
        DEPENDS ${inputs}
        COMMENT "Making the ${kind}")
endfunction()

cook(art --cache ${VERDMOOR_ART_CACHE})
cook(sound)
add_custom_target(data DEPENDS ${data}/art.stamp ${data}/sound.stamp)
