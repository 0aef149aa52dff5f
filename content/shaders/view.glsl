#version 300 es
// Stands in front of both stages of every shader: what the renderer tells them about the view.
precision highp float;

layout(std140) uniform View {
    mat4 uViewProjection;
    vec4 uEye;
    vec4 uScreenAndTime;   // Width and height in pixels, game seconds, real seconds.
    vec4 uLightDirection;  // The way that the light travels.
    vec4 uLightColor;
    vec4 uAmbient;
    vec4 uFog;             // Colour and density.
};
