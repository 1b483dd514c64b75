// Takes the colour out of a sprite. It covers the whole table, so it is kept to one fetch and a few sums.
// u_algorithm: 1 grey and a little dimmed, 2 plain grey, both at once and for good; 0 half grey at once, and fully grey
// by the end of the effect's time.
// u_reversed: 1 runs algorithm 0 backwards, from grey to half grey.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_algorithm;
uniform int u_reversed;

varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_progress;

const vec3 lumaWeights = vec3(0.299, 0.587, 0.114);
const float dimmed = 0.78;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
    float grey = dot(color.rgb, lumaWeights) * (u_algorithm == 1 ? dimmed : 1.0);
    float colorLeft = u_algorithm == 0 ? 0.5 * (u_reversed == 0 ? 1.0 - v_progress : v_progress) : 0.0;
    gl_FragColor = vec4(mix(vec3(grey), color.rgb, colorLeft), color.a) * v_color;
}
