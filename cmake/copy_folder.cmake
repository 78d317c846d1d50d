# Copies every file of SRC into DST when SRC exists.
if(EXISTS ${SRC})
    file(GLOB files ${SRC}/*)
    file(COPY ${files} DESTINATION ${DST})
endif()
